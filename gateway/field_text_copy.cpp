#include "gateway/field_text_copy.h"

#include <algorithm>

FormResult CopyFieldText(const FormEntry& entry, std::string& out, std::size_t size, bool keepLineBreaks) {
  const std::string& value = entry.value;
  const std::size_t limit = size > 0 ? size - 1 : 0;
  out.clear();
  out.reserve(std::min(limit, value.size()));

  std::size_t carriageReturns = 0;
  std::size_t lineFeeds = 0;
  // The terminating zero takes part too: it closes a group at the very end.
  for (std::size_t i = 0; i <= value.size(); ++i) {
    const char byte = i < value.size() ? value[i] : '\0';
    if (out.size() == limit) return FormTruncated;
    if (byte == '\r' || byte == '\n') {
      ++(byte == '\r' ? carriageReturns : lineFeeds);
      continue;
    }
    if (carriageReturns != 0 || lineFeeds != 0) {
      if (keepLineBreaks) {
        for (std::size_t n = std::max(carriageReturns, lineFeeds); n > 0; --n) {
          if (out.size() == limit) return FormTruncated;
          out += '\n';
        }
      }
      carriageReturns = 0;
      lineFeeds = 0;
    }
    if (byte == '\0') break;
    // The group may have filled the buffer: the byte after it must not overrun.
    if (out.size() == limit) return FormTruncated;
    out += byte;
  }
  return out.empty() ? FormEmpty : FormOk;
}
