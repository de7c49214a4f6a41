/*
 * Checks one catalogue value against the rule of its column's kind and returns a message that
 * names the column, or nothing when the value passes. ValueProblem picks the check by ValueKind.
 * Codes must be non-empty and free of blank or invisible bytes, numbers are read by WholeNumber
 * and then Decimals, and flags take four spellings. Codes and both text kinds then fall through to
 * the markup check unless the caller passes MarkupCheck::Off.
 */
#include "catalogue_import/column_rules.h"

#include <array>
#include <cstdio>

#include "catalogue_import/catalogue_markup.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of `text`: how many.
std::size_t DigitsAt(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  return count;
}

// "0" or digits without a leading zero, at most `maxDigits` of them, with a
// dot before each group of three when `thousands`; the rest of `text` after
// them into `rest`. False when `text` does not start so.
bool WholeNumber(std::string_view text, std::size_t maxDigits, bool thousands, std::string_view& rest) {
  std::size_t lead = DigitsAt(text);
  // A leading zero is refused unless it is the only digit: "0" passes, "07" does not.
  if (lead == 0 || (lead > 1 && text[0] == '0')) return false;
  std::size_t digits = lead;
  std::size_t at = lead;
  // Dotted groups count only after a first group of one to three digits. "1.250" gives lead 1,
  // then ".250" moves at to 5 and digits to 4; "1.25" stops at the dot and leaves ".25" for
  // Decimals to refuse.
  if (thousands && lead <= 3) {
    while (at < text.size() && text[at] == '.' && DigitsAt(text.substr(at + 1)) == 3) {
      at += 4;
      digits += 3;
    }
    if (at > lead && text[0] == '0') return false;  // "0.250"
  }
  // The limit counts digits and not dots, so "123.456.789" has nine digits and passes with
  // maxDigits 9.
  if (digits > maxDigits) return false;
  rest = text.substr(at);
  return true;
}

// "" or a comma and one or two digits.
bool Decimals(std::string_view rest) {
  // A rest of size 2 or 3 is ",5" or ",50"; "12,50" leaves ",50", whose two digits fill the rest
  // after the comma.
  return rest.empty() || (rest.size() >= 2 && rest.size() <= 3 && rest[0] == ',' && DigitsAt(rest.substr(1)) == rest.size() - 1);
}

bool IsPrice(std::string_view value) {
  std::string_view rest;
  return WholeNumber(value, 9, true, rest) && Decimals(rest);
}

bool IsPercent(std::string_view value) {
  std::string_view rest;
  if (!WholeNumber(value, 3, false, rest) || !Decimals(rest)) return false;
  const std::string_view whole = value.substr(0, value.size() - rest.size());
  // A whole part of one or two digits covers 0 to 99. Three digits pass only as "100" with zero
  // decimals, so "100,0" passes while "100,5" and "101" fail.
  return whole.size() < 3 || (whole == "100" && rest.find_first_not_of(",0") == std::string_view::npos);
}

bool IsCount(std::string_view value) {
  std::string_view rest;
  // Counts take neither thousands dots nor decimals, so "1.000" is refused.
  return WholeNumber(value, 9, false, rest) && rest.empty();
}

// A byte that shows as nothing or as a blank: a control byte, a space, the
// no-break space, the soft hyphen.
bool IsBlankOrInvisible(unsigned char byte) { return byte <= 0x20 || (byte >= 0x7F && byte <= 0xA0) || byte == 0xAD; }

std::string Quoted(std::string_view column, std::string_view value) {
  return std::string(column) + " \"" + std::string(value) + "\"";
}

const char* const kPriceForm =
    "pesetas in digits (at most nine), a dot before each group of three and a comma before decimals (850, 1.250 "
    "or 12,50)";

std::optional<std::string> CodeProblem(std::string_view column, std::string_view value) {
  if (value.empty()) return std::string(column) + " is empty";
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    if (IsBlankOrInvisible(byte)) {
      std::array<char, 8> hex{};
      // "0x%02X" writes four characters and the terminator, which fits the eight-byte buffer.
      std::snprintf(hex.data(), hex.size(), "0x%02X", byte);
      return Quoted(column, value) + " holds a blank or invisible byte (" + hex.data() + ") at character " +
             std::to_string(i + 1) + "; two codes that look the same would be two products";
    }
  }
  return std::nullopt;
}

std::optional<std::string> MarkupProblemOf(std::string_view column, std::string_view value, MarkupPlace place) {
  const auto problem = FindMarkupProblem(value, place);
  if (!problem) return std::nullopt;
  return std::string(column) + " holds at character " + std::to_string(problem->character) + " " + problem->what +
         "; " + problem->why + "; remove it, or load it as written with --allow-scripts";
}

}  // namespace

std::optional<std::string> ValueProblem(std::string_view column, ValueKind kind, std::string_view value,
                                        MarkupCheck markup) {
  switch (kind) {
    case ValueKind::Code:
      if (auto problem = CodeProblem(column, value)) return problem;
      break;
    case ValueKind::Price:
      // Only a price must be present; offers, amounts, percentages and counts may be empty.
      if (value.empty()) return std::string(column) + " is empty; the basket needs a price: " + kPriceForm;
      if (!IsPrice(value)) return Quoted(column, value) + " is no price the basket can read: " + kPriceForm;
      return std::nullopt;
    case ValueKind::Offer:
      if (!value.empty() && !IsPrice(value)) {
        return Quoted(column, value) + " is no price the basket can read: " + kPriceForm +
               "; empty when there is no offer";
      }
      return std::nullopt;
    case ValueKind::Amount:
      if (!value.empty() && !IsPrice(value)) return Quoted(column, value) + " is no amount: " + kPriceForm;
      return std::nullopt;
    case ValueKind::Percent:
      if (!value.empty() && !IsPercent(value)) {
        return Quoted(column, value) + " is no percentage: a number from 0 to 100, decimals after a comma (16 or 4,5)";
      }
      return std::nullopt;
    case ValueKind::Count:
      if (!value.empty() && !IsCount(value)) {
        return Quoted(column, value) + " is no whole number: digits only, without a leading zero (0 or 72)";
      }
      return std::nullopt;
    case ValueKind::Flag:
      // The comparison is exact, so "si" or "No " is refused.
      if (value != "Si" && value != "SI" && value != "No" && value != "NO") {
        return Quoted(column, value) + " must be Si or No: the page shows the picture only for Si or SI";
      }
      return std::nullopt;
    case ValueKind::LinkText:
    case ValueKind::CellText:
      break;
  }
  // Only Code, LinkText and CellText reach this point, because every other case returns above.
  if (markup == MarkupCheck::Off) return std::nullopt;
  // Codes are judged as cell text, since only LinkText selects the link place.
  return MarkupProblemOf(column, value, kind == ValueKind::LinkText ? MarkupPlace::Link : MarkupPlace::Cell);
}
