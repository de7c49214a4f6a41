#include "catalogue_import/catalogue_markup.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "text/equals_ignore_case.h"

namespace {

// The accepted tags and, for each, its accepted attributes: the one list of
// the markup catalogue values may hold.
struct AllowedTag {
  std::string_view name;
  std::vector<std::string_view> attributes;
};
const std::array<AllowedTag, 5> kAllowedTags = {{
    {"b", {}},
    {"i", {}},
    {"br", {}},
    {"font", {"color", "face", "size"}},
    {"a", {"href"}},
}};
// Accepted attributes whose value is an address.
constexpr std::string_view kAddressAttribute = "href";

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

// The tag's name as written, lower case ("<FONT color=x>" -> "font").
std::string TagName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  std::string name;
  for (std::size_t i = 1; i < element.original_tag.length; ++i) {
    const char c = element.original_tag.data[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>') break;
    name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

// The scheme of `address` when it is neither http:, https: nor relative:
// tabs and line breaks removed and blanks and control characters trimmed at
// both ends, as a browser does before it reads the scheme.
std::optional<std::string> RefusedScheme(std::string_view address) {
  std::string cleaned;
  for (const char c : address) {
    if (c != '\t' && c != '\n' && c != '\r') cleaned += c;
  }
  const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  const auto first = std::find_if_not(cleaned.begin(), cleaned.end(), isTrimmed);
  const auto last = std::find_if_not(cleaned.rbegin(), cleaned.rend(), isTrimmed).base();
  const std::string trimmed = first < last ? std::string(first, last) : std::string();
  // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
  std::size_t end = 0;
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (trimmed.empty() || !isLetter(trimmed[0])) return std::nullopt;
  while (end < trimmed.size() && (isLetter(trimmed[end]) || (trimmed[end] >= '0' && trimmed[end] <= '9') ||
                                  trimmed[end] == '+' || trimmed[end] == '-' || trimmed[end] == '.')) {
    ++end;
  }
  if (end == trimmed.size() || trimmed[end] != ':') return std::nullopt;
  const std::string_view scheme(trimmed.data(), end);
  if (EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https")) return std::nullopt;
  return std::string(scheme) + ":";
}

struct Found {
  std::size_t offset;  // in the UTF-8 form
  std::string what;
};

// Every disallowed node under `node`, into `found`.
void Walk(const GumboNode& node, std::vector<Found>& found) {
  if (node.type == GUMBO_NODE_COMMENT) {
    found.push_back({node.v.text.start_pos.offset, "a comment"});
    return;
  }
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
  const GumboElement& element = node.v.element;
  // Elements the parser adds itself (the fragment's root, say) were not written.
  if (element.original_tag.length != 0) {
    const std::string name = TagName(element);
    if (const AllowedTag* allowed = FindAllowedTag(name); allowed == nullptr) {
      found.push_back({element.start_pos.offset, "the tag <" + name + ">"});
    } else {
      for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const std::string_view attributeName = attribute.name;
        if (std::find(allowed->attributes.begin(), allowed->attributes.end(), attributeName) ==
            allowed->attributes.end()) {
          found.push_back({attribute.name_start.offset,
                           "the attribute " + std::string(attributeName) + " of <" + name + ">"});
        } else if (attributeName == kAddressAttribute) {
          if (const auto scheme = RefusedScheme(attribute.value)) {
            found.push_back({attribute.name_start.offset,
                             "the scheme " + *scheme + " in " + std::string(attributeName) + " of <" + name + ">"});
          }
        }
      }
    }
  }
  for (unsigned i = 0; i < element.children.length; ++i) {
    Walk(*static_cast<const GumboNode*>(element.children.data[i]), found);
  }
}

// The last element of the tree under `node` in document order.
const GumboNode* LastElement(const GumboNode& node) {
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return nullptr;
  const GumboVector& children = node.v.element.children;
  for (unsigned i = children.length; i-- > 0;) {
    if (const GumboNode* last = LastElement(*static_cast<const GumboNode*>(children.data[i]))) return last;
  }
  return &node;
}

struct OutputDeleter {
  void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

}  // namespace

std::optional<DisallowedMarkup> FindDisallowedMarkup(std::string_view value) {
  if (value.find('<') == std::string_view::npos) return std::nullopt;  // text and entities only
  // The value with a marker tag after it: when the value ends inside a tag or
  // a comment, the marker is swallowed as the page's text after it would be.
  constexpr std::string_view kMarker = "<br>";
  const std::string utf8 = Utf8FromLatin1(value);
  const std::string parsed = utf8 + std::string(kMarker);
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = GUMBO_TAG_BODY;
  const std::unique_ptr<GumboOutput, OutputDeleter> output(
      gumbo_parse_with_options(&options, parsed.data(), parsed.size()));

  std::vector<Found> found;
  Walk(*output->root, found);
  const GumboNode* marker = LastElement(*output->root);
  if (marker == nullptr || marker->v.element.start_pos.offset != utf8.size()) {
    found.push_back({utf8.size(), "a tag or comment left open at its end"});
  }
  if (found.empty()) return std::nullopt;
  const auto first =
      std::min_element(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.offset < b.offset; });
  return DisallowedMarkup{CharacterAt(utf8, first->offset), first->what};
}
