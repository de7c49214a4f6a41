/*
 * Runs each escaping function over table rows of input and expected output, one parameterised test
 * per row, and checks that EncodeQueryComponent's output decodes back to its input. A row's
 * context name is printed with a failure to show which function's row failed.
 */
#include "text/escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  // The function under test; every row names one of the four escaping functions.
  std::string (*escape)(std::string_view);
  const char* context;
  std::string value;
  std::string escaped;
};

class Escaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, EscapesForItsContext) {
  EXPECT_EQ(GetParam().escape(GetParam().value), GetParam().escaped) << GetParam().context;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Escaping,
    testing::Values(
        EscapeCase{EscapeHtml, "html", "\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        EscapeCase{EscapeHtml, "html", "O'B & %25 \\ \xD1", "O&#39;B &amp; %25 \\ \xD1"},
        EscapeCase{EscapeHtml, "html", "", ""},
        EscapeCase{EncodeQueryComponent, "query", "JARABE TOS", "JARABE+TOS"},
        EscapeCase{EncodeQueryComponent, "query", "Az09-_.~", "Az09-_.~"},
        EscapeCase{EncodeQueryComponent, "query", "a&b=c+d#e%f", "a%26b%3Dc%2Bd%23e%25f"},
        EscapeCase{EncodeQueryComponent, "query", "\"><'\\", "%22%3E%3C%27%5C"},
        EscapeCase{EncodeQueryComponent, "query", "JAB\xD3N\r\n", "JAB%D3N%0D%0A"},
        EscapeCase{EscapeAttributeQuotes, "attribute", "O'Brien \"X\"", "O&#39;Brien &quot;X&quot;"},
        EscapeCase{EscapeAttributeQuotes, "attribute", "Jab&oacute;n <b>%\\", "Jab&oacute;n <b>%\\"},
        EscapeCase{EscapeJavaScriptLink, "javascript", "0101", "0101"},
        EscapeCase{EscapeJavaScriptLink, "javascript", "a'b\\c", "a\\'b\\\\c"},
        EscapeCase{EscapeJavaScriptLink, "javascript", "50%25", "50%2525"},
        EscapeCase{EscapeJavaScriptLink, "javascript", "\"><script>&", "&quot;><script>&amp;"},
        EscapeCase{EscapeJavaScriptLink, "javascript", "a\nb\rc", "a\\nb\\rc"}));

// Decodes a form-urlencoded component the way a form decoder does.
std::string DecodeQueryComponent(const std::string& encoded) {
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '+') {
      decoded += ' ';
    } else if (encoded[i] == '%') {
      // Reads the two hex digits after '%', e.g. "%3D" gives byte 0x3D; i += 2 together with the
      // loop's ++i then moves past both digits.
      decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += encoded[i];
    }
  }
  return decoded;
}

TEST(EncodeQueryComponent, EveryByteDecodesBackAndNoQuerySeparatorSurvives) {
  std::string allBytes;
  // Every byte value but 0, so letters, space and escaped bytes all go through the round trip.
  for (int byte = 1; byte < 256; ++byte) allBytes += static_cast<char>(byte);
  const std::string encoded = EncodeQueryComponent(allBytes);
  EXPECT_EQ(DecodeQueryComponent(encoded), allBytes);
  // A space must have become '+' and each other listed byte a "%XX" form.
  EXPECT_EQ(encoded.find_first_of("&=#\"'<> "), std::string::npos);
}

}  // namespace
