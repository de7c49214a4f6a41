#pragma once
// The markup a catalogue value may hold. Catalogue texts reach the shop's
// pages as HTML on purpose (entities and simple markup such as <b> work in
// names), so each value is parsed as a browser parses it (an HTML5 parser, the
// value as a fragment of a page's body) and only the markup the shop's
// catalogues use is accepted:
//   <b>, <i>, <br>, <font> with color, face and size, and <a> with an href
//   whose address is http:, https: or relative once its entities are decoded
//   and the tabs and line breaks a browser ignores are removed.
// Everything else is refused: any other tag or attribute, a comment, another
// scheme, and a value that ends inside a tag or a comment (the page's own
// markup after it would become part of that tag). Entities and text pass.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct DisallowedMarkup {
  std::size_t character;  // where it starts in the value, counting from 1
  std::string what;       // "the tag <iframe>", "the attribute onclick of <b>", "the scheme javascript: in href", ...
};

// The accepted markup, as said in messages.
inline constexpr const char* kAllowedMarkup =
    "<b>, <i>, <br>, <font color face size>, <a href> to an http:, https: or relative address";

// The first markup in the Latin-1 `value` that is not accepted, or nothing.
std::optional<DisallowedMarkup> FindDisallowedMarkup(std::string_view value);
