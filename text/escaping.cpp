/*
 * Builds each escaped text in one pass over its bytes: three functions hand a per-context table of
 * byte replacements to a shared helper, while EncodeQueryComponent keeps unreserved bytes, turns
 * space into '+' and hex-encodes the rest.
 */
#include "text/escaping.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Replacement {
  char byte;
  std::string_view text;
};

// `text` with each byte that has a replacement replaced by it; every other
// byte stays.
std::string Replaced(std::string_view text, std::initializer_list<Replacement> replacements) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Linear search of a short table; a byte listed twice would take its first entry, and
    // replacement texts are never scanned again.
    const auto found = std::find_if(replacements.begin(), replacements.end(),
                                    [c](const Replacement& replacement) { return replacement.byte == c; });
    if (found != replacements.end()) {
      out += found->text;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  return Replaced(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}});
}

std::string EncodeQueryComponent(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned so bytes 128-255 index the digit table with 8-15, e.g. 0xD3 becomes "%D3".
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        byte == '-' || byte == '_' || byte == '.' || byte == '~') {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0x0F];
    }
  }
  return out;
}

std::string EscapeAttributeQuotes(std::string_view text) {
  return Replaced(text, {{'\'', "&#39;"}, {'"', "&quot;"}});
}

std::string EscapeJavaScriptLink(std::string_view text) {
  // Each byte is replaced once, and no replacement text holds a byte that a later layer escapes,
  // so this single pass gives the same result as the three layers in turn: a backslash becomes
  // "\\\\" and nothing more.
  return Replaced(text, {
      // The JavaScript string literal.
      {'\\', "\\\\"}, {'\'', "\\'"}, {'\n', "\\n"}, {'\r', "\\r"},
      // The browser percent-decodes a javascript: URL before running it.
      {'%', "%25"},
      // The double-quoted href attribute.
      {'&', "&amp;"}, {'"', "&quot;"},
  });
}
