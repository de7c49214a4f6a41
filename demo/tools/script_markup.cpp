#include "demo/tools/script_markup.h"

#include "text/equals_ignore_case.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `value` holds `word` at `at`, whatever the letter case.
bool WordAt(std::string_view value, std::size_t at, std::string_view word) {
  return at + word.size() <= value.size() && EqualsIgnoreCase(value.substr(at, word.size()), word);
}

std::size_t SkipBlanks(std::string_view value, std::size_t at) {
  while (at < value.size() && IsBlank(value[at])) ++at;
  return at;
}

// A script tag opened by the "<" at `open`, blanks allowed before its name.
std::optional<ScriptMarkup> ScriptTagAt(std::string_view value, std::size_t open) {
  const std::size_t name = SkipBlanks(value, open + 1);
  if (!WordAt(value, name, "script")) return std::nullopt;
  const std::size_t end = name + 6;
  return ScriptMarkup{open, std::string(value.substr(open, end - open)), "a <script> tag"};
}

// An event handler attribute inside the tag that starts at `name` and runs to
// its ">" or the end of the value.
std::optional<ScriptMarkup> HandlerInTag(std::string_view value, std::size_t name) {
  std::size_t at = name;
  while (at < value.size() && value[at] != '>') {
    // An attribute name starts after a blank, a "/" or a quote.
    const char before = value[at - 1];
    const bool starts = IsBlank(before) || before == '/' || before == '"' || before == '\'';
    if (starts && WordAt(value, at, "on")) {
      std::size_t end = at + 2;
      while (end < value.size() && IsLetter(value[end])) ++end;
      const std::size_t equals = SkipBlanks(value, end);
      if (end > at + 2 && equals < value.size() && value[equals] == '=') {
        return ScriptMarkup{at, std::string(value.substr(at, equals + 1 - at)), "an event handler attribute"};
      }
    }
    ++at;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ScriptMarkup> FindScriptMarkup(std::string_view value) {
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value[at] == '<') {
      if (auto tag = ScriptTagAt(value, at)) return tag;
      const std::size_t name = SkipBlanks(value, at + 1);
      if (name < value.size() && IsLetter(value[name])) {
        if (auto handler = HandlerInTag(value, name)) return handler;
      }
    }
    if (WordAt(value, at, "javascript")) {
      const std::size_t colon = SkipBlanks(value, at + 10);
      if (colon < value.size() && value[colon] == ':') {
        return ScriptMarkup{at, std::string(value.substr(at, colon + 1 - at)), "a javascript: URL"};
      }
    }
  }
  return std::nullopt;
}
