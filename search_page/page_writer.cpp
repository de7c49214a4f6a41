/*
 * Assembles page text in a Fragment's buffer and hands it to ResponseStream::Write in one piece.
 */
#include "search_page/page_writer.h"

#include "gateway/response_stream.h"

// Example: "100%%" gives "100%", and "%%%" gives "%%", since only the first pair collapses and the
// third sign stands alone.
Fragment& Fragment::Fixed(std::string_view pageText) {
  for (std::size_t i = 0; i < pageText.size(); ++i) {
    m_bytes += pageText[i];
    // "%%" stands for one "%": keep the first, skip the second.
    if (pageText[i] == '%' && i + 1 < pageText.size() && pageText[i + 1] == '%') ++i;
  }
  return *this;
}

Fragment& Fragment::Value(std::string_view value) {
  m_bytes += value;
  return *this;
}

Fragment& Fragment::Number(std::int64_t value) {
  m_bytes += std::to_string(value);
  return *this;
}

void WriteResponseText(const Fragment& fragment) { ResponseStream::Write(fragment.Bytes()); }

// Text passed here is treated as fixed page text and any "%%" in it collapses; a value meant to be
// written exactly needs a Fragment's Value instead.
void WriteResponseText(std::string_view pageText) { WriteResponseText(Fragment().Fixed(pageText)); }
