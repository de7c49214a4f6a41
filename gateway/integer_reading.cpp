/*
 * Reads a leading signed decimal integer from a text view into a 32-bit result.
 */
#include "gateway/integer_reading.h"

std::int32_t ReadInteger(std::string_view text) {
  std::size_t i = 0;
  // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
  auto isWhiteSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && isWhiteSpace(text[i])) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Unsigned arithmetic gives the 32-bit wrap-around without overflow.
  std::uint32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  // Negating in unsigned arithmetic keeps the wrap-around: "-5" gives 0u - 5 = 4294967291, which
  // converts to -5.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}
