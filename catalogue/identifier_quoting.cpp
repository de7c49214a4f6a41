/*
 * Example with quote '"': "[a] = '[b]'" becomes "\"a\" = '[b]'", and "[[x]]" outside a literal
 * becomes "[x]".
 */
#include "catalogue/identifier_quoting.h"

std::string ReplaceBrackets(std::string_view statement, char quote) {
  std::string out;
  out.reserve(statement.size());
  bool inLiteral = false;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    const char c = statement[i];
    const bool doubled = i + 1 < statement.size() && statement[i + 1] == c;
    if (c == '\'') {
      if (doubled) {
        out += "''";
        ++i;
      } else {
        inLiteral = !inLiteral;
        out += c;
      }
    } else if (!inLiteral && (c == '[' || c == ']')) {
      // A doubled bracket emits one bracket and skips the second, so "[[" is never taken as two
      // quotes.
      if (doubled) {
        out += c;
        ++i;
      } else {
        out += quote;
      }
    } else {
      out += c;
    }
  }
  return out;
}
