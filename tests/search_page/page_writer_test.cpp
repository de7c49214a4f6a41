/*
 * Checks the Fragment builder and WriteResponseText. Fixed pieces have each "%%" turned into "%",
 * Value and Number pieces are appended untouched, and Bytes returns the pieces in order.
 */
#include "search_page/page_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/search_page/page_capture.h"

namespace {

struct FixedCase {
  const char* pageText;
  const char* written;
};

class FixedPageText : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedPageText, WritesEachDoublePercentAsOne) {
  EXPECT_EQ(Fragment().Fixed(GetParam().pageText).Bytes(), GetParam().written);
}

// Pairs are collapsed from the left, so "%%%" gives one pair plus a lone "%", which is kept.
INSTANTIATE_TEST_SUITE_P(Cases, FixedPageText,
                         testing::Values(FixedCase{"", ""}, FixedCase{"width=\"100%%\"", "width=\"100%\""},
                                         FixedCase{"%%%%", "%%"}, FixedCase{"%%%", "%%"}, FixedCase{"%", "%"},
                                         FixedCase{"10% y %s", "10% y %s"}, FixedCase{"a%%", "a%"}));

TEST(PageWriter, WritesValuesAndNumbersUnchangedBetweenFixedPieces) {
  const Fragment fragment = Fragment()
                                .Fixed("<b>%%")
                                .Value("%%%s%d")
                                .Fixed("</b>")
                                .Number(-2)
                                .Number(0)
                                .Number(std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(fragment.Bytes(), "<b>%%%%s%d</b>-20-2147483648");
}

TEST(PageWriter, SendsEveryLineFeedAsCarriageReturnLineFeed) {
  const std::string page = CapturePage([] {
    WriteResponseText(Fragment().Fixed("a\n").Value("b\nc\rd").Fixed("\n\n"));
    WriteResponseText("e\n");
  });
  // Only line feeds gain a carriage return. The bare "\r" between c and d passes unchanged, both
  // in a Value piece and in a plain string.
  EXPECT_EQ(page, "a\r\nb\r\nc\rd\r\n\r\ne\r\n");
}

}  // namespace
