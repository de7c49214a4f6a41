#include "catalogue_import/catalogue_markup.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// The accepted tags and, for each, its accepted attributes: the one list of
// the markup catalogue values may hold.
struct AllowedTag {
  std::string_view name;
  std::vector<std::string_view> attributes;
  bool isVoid;  // has no end tag
};
const std::array<AllowedTag, 4> kAllowedTags = {{
    {"b", {}, false},
    {"i", {}, false},
    {"br", {}, true},
    {"font", {"color", "face", "size"}, false},
}};

const AllowedTag* FindAllowedTag(std::string_view name) {
  const auto found =
      std::find_if(kAllowedTags.begin(), kAllowedTags.end(), [&](const AllowedTag& tag) { return tag.name == name; });
  return found == kAllowedTags.end() ? nullptr : &*found;
}

std::string Utf8FromLatin1(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size() * 2);
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// The character of the Latin-1 value, counting from 1, at byte `offset` of
// its UTF-8 form.
std::size_t CharacterAt(const std::string& utf8, std::size_t offset) {
  std::size_t character = 1;
  for (std::size_t i = 0; i < offset && i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++character;
  }
  return character;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsTagBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Where the tokenizer starts a tag, an end tag, a comment or a declaration:
// "<" followed by a letter, "/", "!" or "?". Anywhere else "<" is text.
bool StartsToken(std::string_view text, std::size_t at) {
  if (text[at] != '<' || at + 1 >= text.size()) return false;
  const char next = text[at + 1];
  return IsAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

// The lower-case name of the tag written at `at` ("<FONT color=x>" and
// "</Font>" -> "font").
std::string NameAt(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '/') ++i;
  std::string name;
  for (; i < text.size() && !IsTagBlank(text[i]) && text[i] != '/' && text[i] != '>'; ++i) {
    const char c = text[i];
    name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

// The lower-case name of the attribute written at `at`.
std::string AttributeNameAt(std::string_view text, std::size_t at) {
  std::string name;
  for (std::size_t i = at; i < text.size() && !IsTagBlank(text[i]) && text[i] != '/' && text[i] != '>' && text[i] != '=';
       ++i) {
    const char c = text[i];
    name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

// Whether the tag at `at` ends, with its ">", inside the text: it does not
// when the text ends inside its name or attributes (a quoted value included).
bool TagEnds(std::string_view text, std::size_t at) {
  char quote = 0;
  bool afterEquals = false;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '>') {
      return true;
    } else if (afterEquals && (c == '"' || c == '\'')) {
      quote = c;
    }
    if (!IsTagBlank(c)) afterEquals = c == '=';
  }
  return false;
}

struct Found {
  std::size_t offset;  // in the UTF-8 form
  std::string what;
  std::string why;
};

// A span of the value that one tag of the tree was parsed from.
struct TagSpan {
  std::size_t start;
  std::size_t end;
};

constexpr std::string_view kStructureWhy = "a value closes every tag it opens, innermost first, and nothing else";

std::string MarkupWhy() { return "catalogue values may hold text, entities and " + AllowedMarkup(); }

// The walk over the parsed tree: every problem of an element into `found`,
// and the spans of the tags it was parsed from, in document order, into `spans`.
class TreeCheck {
 public:
  TreeCheck(std::string_view text, std::vector<Found>& found, std::vector<TagSpan>& spans)
      : m_text(text), m_found(found), m_spans(spans) {}

  void Walk(const GumboNode& node) {
    if (node.type == GUMBO_NODE_COMMENT) {
      m_found.push_back({Offset(node.v.text.original_text.data), "a comment", MarkupWhy()});
      return;
    }
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
    const GumboElement& element = node.v.element;
    const bool written = Element(node);
    for (unsigned i = 0; i < element.children.length; ++i) {
      Walk(*static_cast<const GumboNode*>(element.children.data[i]));
    }
    if (written && ClosedByItsEndTag(node)) {
      const std::string_view tag(element.original_end_tag.data, element.original_end_tag.length);
      const std::size_t start = Offset(tag.data());
      const std::string name = NameAt(tag, 0);
      // "</name>", blanks allowed before the ">"; the browser drops anything else.
      if (tag.substr(2 + name.size()).find_first_not_of(" \t\n\r\f") != tag.size() - 3 - name.size()) {
        m_found.push_back({start, "the end tag </" + name + "> written with more than its name",
                           "the browser drops the rest"});
      }
      m_spans.push_back({start, start + tag.size()});
    }
  }

 private:
  std::size_t Offset(const char* at) const { return static_cast<std::size_t>(at - m_text.data()); }

  // Whether the element ends at an end tag of its own name in the value.
  static bool ClosedByItsEndTag(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    const std::string_view end(element.original_end_tag.data, element.original_end_tag.length);
    const std::string_view start(element.original_tag.data, element.original_tag.length);
    return (node.parse_flags & GUMBO_INSERTION_IMPLICIT_END_TAG) == 0 && end.starts_with("</") &&
           NameAt(end, 0) == NameAt(start, 0);
  }

  // Checks the element itself; true when its start tag is the value's own
  // and stands where it was written (its span then taken).
  bool Element(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    const std::string_view tag(element.original_tag.data, element.original_tag.length);
    // A start tag of the value's, not one the parser made (the fragment's
    // root, an element implied or reopened) nor one read from an end tag
    // ("</br>", "</p>"); those leave the value's tags unclaimed, below.
    constexpr unsigned kMoved = GUMBO_INSERTION_BY_PARSER | GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT |
                                GUMBO_INSERTION_ADOPTION_AGENCY_CLONED | GUMBO_INSERTION_ADOPTION_AGENCY_MOVED |
                                GUMBO_INSERTION_FOSTER_PARENTED | GUMBO_INSERTION_CONVERTED_FROM_END_TAG;
    if (tag.size() < 2 || !IsAsciiLetter(tag[1]) || (node.parse_flags & kMoved) != 0) return false;
    const std::size_t start = Offset(tag.data());
    const std::string name = NameAt(tag, 0);
    const AllowedTag* allowed = FindAllowedTag(name);
    if (allowed == nullptr) {
      m_found.push_back({start, "the tag <" + name + ">", MarkupWhy()});
    } else {
      Attributes(element, *allowed, start, tag);
      if (!allowed->isVoid && !ClosedByItsEndTag(node)) {
        m_found.push_back({start, "the tag <" + name + ">, which the value does not close",
                           "the page after the value would be inside it; " + std::string(kStructureWhy)});
      }
    }
    m_spans.push_back({start, start + tag.size()});
    return true;
  }

  // Every attribute must be accepted, and the tag must hold nothing the
  // browser drops (an attribute written twice keeps only its first value).
  void Attributes(const GumboElement& element, const AllowedTag& allowed, std::size_t start, std::string_view tag) {
    std::vector<bool> read(tag.size(), false);
    for (std::size_t i = 0; i < 1 + allowed.name.size(); ++i) read[i] = true;  // "<" and the name
    for (unsigned i = 0; i < element.attributes.length; ++i) {
      const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
      const std::string_view name = attribute.name;
      if (std::find(allowed.attributes.begin(), allowed.attributes.end(), name) == allowed.attributes.end()) {
        m_found.push_back({Offset(attribute.original_name.data),
                           "the attribute " + std::string(name) + " of <" + std::string(allowed.name) + ">",
                           MarkupWhy()});
      }
      for (const GumboStringPiece& piece : {attribute.original_name, attribute.original_value}) {
        const std::size_t from = Offset(piece.data) - start;
        for (std::size_t j = from; j < from + piece.length && j < read.size(); ++j) read[j] = true;
      }
    }
    for (std::size_t i = 0; i + 1 < tag.size(); ++i) {
      if (!read[i] && !IsTagBlank(tag[i]) && tag[i] != '=' && tag[i] != '/') {
        m_found.push_back({start + i, "the attribute " + AttributeNameAt(tag, i) + " of <" + std::string(allowed.name) +
                                          ">, written twice", "the browser keeps only its first value"});
        return;
      }
    }
  }

  std::string_view m_text;
  std::vector<Found>& m_found;
  std::vector<TagSpan>& m_spans;
};

// Every tag, comment or declaration the tokenizer reads in `text` that no
// element's span of `spans` (in document order) accounts for, into `found`;
// so is a span out of the order it was written in.
void FindUnclaimedTags(std::string_view text, const std::vector<TagSpan>& spans, std::vector<Found>& found) {
  std::size_t next = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (next < spans.size() && spans[next].start == at) {
      at = spans[next++].end;
      continue;
    }
    if (next < spans.size() && spans[next].start < at) {
      found.push_back({spans[next].start, "markup the browser would rearrange", std::string(kStructureWhy)});
      return;
    }
    if (!StartsToken(text, at)) {
      ++at;
      continue;
    }
    const char kind = text[at + 1];
    const std::string name = NameAt(text, at);
    if (kind == '!' || kind == '?') {
      found.push_back({at, "a comment or declaration", MarkupWhy()});
    } else if (kind == '/') {
      found.push_back({at, "the end tag </" + name + ">, whose start tag is not in the value",
                       "it would close an element of the page around the value (a cell, a row, the table, the "
                       "basket's form, the link)"});
    } else if (!TagEnds(text, at)) {
      found.push_back({at, "the tag <" + name + "> left open at the value's end",
                       "the page's markup after the value would become part of it"});
    } else if (FindAllowedTag(name) == nullptr) {
      found.push_back({at, "the tag <" + name + ">", MarkupWhy()});
    } else {
      found.push_back({at, "the tag <" + name + ">, which the browser would not keep where it is written",
                       std::string(kStructureWhy)});
    }
    ++at;
  }
  if (next < spans.size()) {
    found.push_back({spans[next].start, "markup the browser would rearrange", std::string(kStructureWhy)});
  }
}

struct OutputDeleter {
  void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

}  // namespace

std::string AllowedMarkup() {
  std::string list;
  for (const AllowedTag& tag : kAllowedTags) {
    if (!list.empty()) list += ", ";
    list += "<" + std::string(tag.name);
    for (const std::string_view attribute : tag.attributes) list += " " + std::string(attribute);
    list += ">";
  }
  return list;
}

std::optional<MarkupProblem> FindMarkupProblem(std::string_view value, MarkupPlace place) {
  if (value.find('<') == std::string_view::npos) return std::nullopt;  // text and entities only
  const std::string utf8 = Utf8FromLatin1(value);
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = place == MarkupPlace::Link ? GUMBO_TAG_A : GUMBO_TAG_TD;
  const std::unique_ptr<GumboOutput, OutputDeleter> output(
      gumbo_parse_with_options(&options, utf8.data(), utf8.size()));

  std::vector<Found> found;
  std::vector<TagSpan> spans;
  TreeCheck(utf8, found, spans).Walk(*output->root);
  FindUnclaimedTags(utf8, spans, found);
  if (found.empty()) return std::nullopt;
  const auto first =
      std::min_element(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.offset < b.offset; });
  return MarkupProblem{CharacterAt(utf8, first->offset), first->what, first->why};
}
