#pragma once
// Markup in a catalogue value that would run script in the shopper's browser.
// Catalogue texts reach the results page as HTML on purpose (entities and
// simple markup such as <b> work in names), so a value that carries script
// runs it on every page that lists the product. Refused:
//   * a script tag: "<script", also with blanks after the "<";
//   * an event handler attribute inside a tag: "on" and letters, then "=",
//     blanks allowed before the "=" (<img src=x onerror=...>, <svg/onload=...>);
//     a tag runs from a "<" followed by a letter (blanks allowed between) to
//     its ">" or to the end of the value, since the page's own text would
//     close it;
//   * a "javascript:" URL, blanks allowed before the ":".
// Letter case never matters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct ScriptMarkup {
  std::size_t offset;  // where it starts in the value, counting from 0
  std::string found;   // the bytes that gave it away, as written
  std::string what;    // "a <script> tag", "an event handler attribute", "a javascript: URL"
};

// The first script-bearing markup in `value`, or nothing.
std::optional<ScriptMarkup> FindScriptMarkup(std::string_view value);
