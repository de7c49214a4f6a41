#pragma once
// The markup a catalogue value may hold, judged in the place where the page
// puts it. Catalogue texts reach the shop's pages as HTML on purpose (entities
// and simple markup such as <b> work in names), with no escaping, inside the
// page's cells, rows, tables, the product's basket form and the links of the
// product and its categories. So a value must be a complete fragment there:
//   - only <b>, <i>, <br> and <font> with color, face and size, text and
//     entities (a link is never sound: names sit inside the shop's own links);
//   - every element it opens is closed inside it, innermost first;
//   - no end tag without its start tag inside it, which would close a cell, a
//     row, a table, the form or the link around it;
//   - no tag or comment it leaves open at its end, which would swallow the
//     page's markup after it.
// The value is parsed as a browser parses it (an HTML5 parser, the value as a
// fragment inside the element that holds it in the page), and it passes only
// when the tree gives back the markup as written: every tag the value writes
// is an element of the tree, in its place, with both its tags and nothing the
// parser added, moved, reopened or dropped. Equivalent writings pass: letter
// case of names, quoting of attribute values, blanks inside tags, entities or
// the characters they stand for, "<br/>".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The element that holds a value in the page.
enum class MarkupPlace {
  Link,  // inside a link: a product's name, a family's and a group's name
  Cell,  // elsewhere in a table cell
};

struct MarkupProblem {
  std::size_t character;  // where it starts in the value, counting from 1
  std::string what;       // "the tag <iframe>", "the end tag </td>", ...
  std::string why;        // what it would do in the page, or what is accepted
};

// The accepted markup, as said in messages: "<b>, <i>, <br>, <font color face size>".
std::string AllowedMarkup();

// The first problem of the Latin-1 `value` in `place`, or nothing.
std::optional<MarkupProblem> FindMarkupProblem(std::string_view value, MarkupPlace place);
