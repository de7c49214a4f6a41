/*
 * Tests the decoding pieces in isolation. UnescapeFormText turns an escaped form text into bytes,
 * and HexDigitValue maps every byte to a hexadecimal digit value. ParseFormData splits a form
 * string into the shared FormEntries, and ReadInteger reads an integer prefix. ParseFormData
 * appends to the process-wide list, so each case frees the request first and reads the result back
 * through DecodedEntries.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gateway/form_decoding.h"
#include "gateway/form_entry.h"
#include "gateway/integer_reading.h"
#include "gateway/request_intake.h"

namespace {

using namespace std::string_literals;

TEST(UnescapeFormText, DecodesByTheEscapeRules) {
  // Decoding never fails; a bad input only ends the text early. A non-hex digit counts as 0, so
  // "%4G" is 4*16 + 0 = 64, which is '@'. Two non-digits decode to zero, which ends the text, so
  // "ab%zzcd" gives "ab". An escape cut short by the end of the input is dropped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"plain", "plain"},
      {"%41", "A"},
      {"%2B", "+"},
      {"%2b", "+"},
      {"a+b", "a b"},
      {"%252B", "%2B"},                // an escaped '%' is not decoded again
      {"%2B%2B+", "++ "},
      {"%e9%E9\xe9", "\xe9\xe9\xe9"},  // bytes 128-255 pass unchanged
      {"ab%4", "ab"},                  // escape cut short: dropped
      {"ab%", "ab"},
      {"%4G", "@"},                    // a non-digit counts as 0
      {"%G4", "\x04"},
      {"ab%00cd", "ab"},               // a decoded zero ends the text
      {"ab%zzcd", "ab"},
      {"ab%\xe9\xe9" "cd", "ab"},
      {"foo%zubar", "foo"},
      {"%%%%%%", ""},
      {"a\0b"s, "a"},                  // so does a raw zero byte
  };
  for (const auto& [source, expected] : cases) {
    std::optional<std::string> text = UnescapeFormText(source);
    ASSERT_TRUE(text.has_value()) << source;
    EXPECT_EQ(*text, expected) << "source: " << source;
  }
}

TEST(HexDigitValue, GivesDigitValuesAndZeroForEverythingElse) {
  // For each of the 256 bytes the expected value is its position in the digit string, with 'A' to
  // 'F' folded to lower case so both cases give 10 to 15. Every other byte gives 0.
  const std::string digits = "0123456789abcdef";
  for (int byte = 0; byte < 256; ++byte) {
    auto lower = static_cast<char>(byte >= 'A' && byte <= 'F' ? byte - 'A' + 'a' : byte);
    std::size_t position = digits.find(lower);
    EXPECT_EQ(HexDigitValue[static_cast<std::size_t>(byte)], position == std::string::npos ? 0u : position)
        << byte;
  }
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the shared entries into pairs so that a whole case can be compared with a single
// EXPECT_EQ.
Entries DecodedEntries() {
  Entries entries;
  for (const FormEntry& entry : FormEntries) entries.emplace_back(entry.name, entry.value);
  return entries;
}

TEST(ParseFormData, SplitsPairsByTheParseRules) {
  // The name runs to the first '=', so any '&' before it belongs to the name; "x&y=1" and
  // "a=1&&b=2" show this. The value runs to the next '&' and may contain '='. A trailing piece
  // without '=' is dropped. Splitting happens before decoding, so decoded '=' and '&' separate
  // nothing.
  const std::vector<std::pair<std::string, Entries>> cases = {
      {"", {}},
      {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
      {"a=1&", {{"a", "1"}}},
      {"x&y=1", {{"x&y", "1"}}},
      {"a=1&&b=2", {{"a", "1"}, {"&b", "2"}}},
      {"a=b=c", {{"a", "b=c"}}},
      {"=x", {{"", "x"}}},
      {"a=", {{"a", ""}}},
      {"=", {{"", ""}}},
      {"a=1&b", {{"a", "1"}}},
      {"nothing", {}},
      {"&&&", {}},
      {"%61%3D=%26", {{"a=", "&"}}},  // decoded '=' and '&' separate nothing
      {"a+b=c+d&%zz=%00", {{"a b", "c d"}, {"", ""}}},
      {"a=1\0x&b=2"s, {{"a", "1"}, {"b", "2"}}},
  };
  for (const auto& [data, expected] : cases) {
    FreeRequest();
    // ParseFormData returns 0 in every case here, including those where pieces are dropped.
    EXPECT_EQ(ParseFormData(data), 0);
    EXPECT_EQ(DecodedEntries(), expected) << "data: " << data;
  }
  FreeRequest();
}

TEST(ParseFormData, NeverReadsPastTheGivenLength) {
  const std::string data = "a=1&b=2";
  FreeRequest();
  // The view ends after "a=1&b", so "b" is a trailing name without '=' and is dropped. Reading on
  // into "=2" would have added a second entry.
  EXPECT_EQ(ParseFormData(std::string_view(data).substr(0, 5)), 0);
  EXPECT_EQ(DecodedEntries(), (Entries{{"a", "1"}}));
  FreeRequest();
}

TEST(ReadInteger, FollowsTheIntegerReadingRule) {
  // Leading white space includes vertical tab and form feed here, unlike FormInteger's first-byte
  // check. After that comes one optional sign, then digits up to the first non-digit, wrapping
  // modulo 2^32. For example, 4294967297 is 2^32 + 1 and reads 1.
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"42", 42},
      {"  \t\n\v\f\r42", 42},
      {"+7", 7},
      {"-13", -13},
      {"4 2", 4},
      {"12abc", 12},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"+-1", 0},
      {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},  // 32-bit wrap-around
      {"-2147483648", INT32_MIN},
      {"4294967297", 1},
      {"\xb2", 0},  // Latin-1 superscript two is no digit
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ReadInteger(text), expected) << "text: " << text;
}

}  // namespace
