// Which catalogue values carry script for the shopper's browser: a table of
// values refused (with where the markup starts and what gave it away) and of
// values that pass, shop markup and entities among them.
#include "demo/tools/script_markup.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace {

// A value that must be refused, with the expected offset and matched text of its markup.
struct MarkupCase {
  const char* name;
  std::string value;
  std::size_t offset;  // where the refused markup starts
  std::string found;   // what gave it away
};

// Prints a failing row by its name instead of its raw value.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class ScriptBearingValue : public testing::TestWithParam<MarkupCase> {};

// ASSERT rather than EXPECT, so a value that is wrongly passed stops before the empty optional is
// dereferenced.
TEST_P(ScriptBearingValue, IsFoundWhereItStarts) {
  const MarkupCase& c = GetParam();
  const auto markup = FindScriptMarkup(c.value);
  ASSERT_TRUE(markup.has_value()) << c.value;
  EXPECT_EQ(markup->offset, c.offset);
  EXPECT_EQ(markup->found, c.found);
}

// Only the value is needed, because a passing value has no offset or match to check.
struct PassedCase {
  const char* name;
  std::string value;
};

void PrintTo(const PassedCase& c, std::ostream* os) { *os << c.name; }

class ShopMarkup : public testing::TestWithParam<PassedCase> {};

TEST_P(ShopMarkup, Passes) {
  const auto markup = FindScriptMarkup(GetParam().value);
  // gtest builds the message only when the expectation fails, that is, only when markup holds a
  // value. So the dereference never touches an empty optional.
  EXPECT_FALSE(markup.has_value()) << markup->found;
}

// Offsets point where the giveaway starts. For a handler that is its name, not the tag:
// "<svg/onload=" gives 5, and "<a\nonclick=" gives 3. found keeps the value's own case and blanks,
// as in "< \tScript" and "ONMOUSEOVER =".
INSTANTIATE_TEST_SUITE_P(
    Refused, ScriptBearingValue,
    testing::Values(
        MarkupCase{"script tag", "Crema <script>alert(1)</script>", 6, "<script"},
        MarkupCase{"script tag in capitals", "<SCRIPT src=x.js>", 0, "<SCRIPT"},
        MarkupCase{"script tag with blanks after the bracket", "a < \tScript>", 2, "< \tScript"},
        MarkupCase{"script tag cut by the end of the value", "Crema <script", 6, "<script"},
        MarkupCase{"handler in an img tag", "Crema <img src=x onerror=alert(1)>", 17, "onerror="},
        MarkupCase{"handler in capitals with blanks before =", "<b ONMOUSEOVER =alert(1)>x</b>", 3,
                   "ONMOUSEOVER ="},
        MarkupCase{"handler after a slash", "<svg/onload=alert(1)>", 5, "onload="},
        MarkupCase{"handler right after a quoted value", "<img src=\"x\"onerror=alert(1)>", 12, "onerror="},
        MarkupCase{"handler in a tag the page would close", "<img src=x onerror=alert(1)", 11, "onerror="},
        MarkupCase{"handler after a line break in the tag", "<a\nonclick=go()>", 3, "onclick="},
        MarkupCase{"javascript URL", "<a href=\"javascript:alert(1)\">Ver</a>", 9, "javascript:"},
        MarkupCase{"javascript URL in mixed case", "JavaScript:void(0)", 0, "JavaScript:"},
        MarkupCase{"javascript URL with a blank before the colon", "javascript :x", 0, "javascript :"}),
    CaseName());

// The table shows handler-like text passing when it stands outside a tag or after the tag closed.
// It also passes when "on" has no letters after it, or sits inside a longer attribute name such as
// "colon". Entities and words without a bracket or colon pass too, as do Latin-1 bytes and the
// empty value.
INSTANTIATE_TEST_SUITE_P(
    Passed, ShopMarkup,
    testing::Values(PassedCase{"entities", "Crema &copy; Sol &amp; Mar &lt;script&gt;"},
                    PassedCase{"bold and line break", "<b>Oferta</b><br>2x1"},
                    PassedCase{"a font tag with attributes", "<font color=\"#58BACC\" size=2>Nuevo</font>"},
                    PassedCase{"on= outside any tag", "Precio on=1 y onclick=2"},
                    PassedCase{"on without letters", "<a title=x on=1>"},
                    PassedCase{"on inside an attribute name", "<a data-button=1 colon=2>"},
                    PassedCase{"a lone less-than sign", "Talla < 3 onda=4"},
                    PassedCase{"handler text after the tag closed", "<b>x</b> onerror=1"},
                    PassedCase{"the word javascript without a colon", "Curso de javascript"},
                    PassedCase{"a script word without a bracket", "Manuscript script"},
                    PassedCase{"Latin-1 letters", "Jab\xF3n de avena <i>\xF1</i>"},
                    PassedCase{"empty", ""}),
    CaseName());

}  // namespace
