// Form data of any bytes: the body's line-end translation, decoding and every
// accessor over the entries it gives must neither crash nor break the text
// rules (no zero byte inside a text, nothing longer than the buffer allows).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gateway/form_accessors.h"
#include "gateway/form_decoding.h"
#include "gateway/form_entry.h"
#include "gateway/request_intake.h"
#include "gateway/request_stream.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool IsText(const std::string& text) { return text.find('\0') == std::string::npos; }

void ExerciseAccessors(const std::string& name, std::size_t size) {
  std::string text;
  FormText(name, text, size);
  Require(text.size() < size && IsText(text));
  FormTextSingleLine(name, text, size);
  Require(text.size() < size && IsText(text) && text.find_first_of("\r\n") == std::string::npos);

  std::size_t wholeSize = 0;
  Require(FormTextSize(name, wholeSize) == FormOk);
  FormText(name, text, wholeSize);
  Require(text.size() < wholeSize);

  std::vector<std::string> values;
  Require(FormTextAll(name, values) == FormOk && !values.empty());

  std::int32_t integer = 0;
  FormIntegerBounded(name, integer, -10, 10, 0);
  Require(integer >= -10 && integer <= 10);
  double number = 0;
  FormDouble(name, number, 0.0);

  // Every value of the field, as decoded, is one of the choices.
  std::vector<std::string_view> choices;
  for (const FormEntry& entry : FormEntries) {
    if (entry.name == name) choices.push_back(entry.value);
  }
  std::vector<int> flags;
  std::int32_t invalid = -1;
  Require(FormChoices(name, choices, flags, invalid) == FormOk && invalid == 0);
  std::int32_t index = -1;
  Require(FormChoice(name, choices, index, -1) == FormOk && index >= 0);
  Require(FormCheckbox(name) == FormOk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> unescaped = UnescapeFormText(bytes);
  Require(unescaped && unescaped->size() <= size && IsText(*unescaped));

  // A received body: nothing from a byte 26 on, every line feed kept, no
  // other byte added.
  std::string delivered(bytes);
  RequestStream::Translate(delivered);
  const std::string_view beforeEnd = bytes.substr(0, bytes.find('\x1a'));
  Require(delivered.size() <= beforeEnd.size() && delivered.find('\x1a') == std::string::npos);
  Require(std::count(delivered.begin(), delivered.end(), '\n') == std::count(beforeEnd.begin(), beforeEnd.end(), '\n'));

  FreeRequest();
  Require(ParseFormData(bytes) == 0);
  const std::vector<FormEntry> entries = FormEntries;
  for (const FormEntry& entry : entries) {
    Require(IsText(entry.name) && IsText(entry.value));
    ExerciseAccessors(entry.name, 1 + (size + entry.value.size()) % 17);
  }
  FreeRequest();
  return 0;
}
