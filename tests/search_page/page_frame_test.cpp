#include "search_page/page_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/search_page/page_capture.h"

namespace {

// Every frame fragment is fixed page text: none may leave a "%%" or a bare line feed.
TEST(PageFrame, FragmentsWriteSinglePercentSignsAndCarriageReturnLineFeeds) {
  for (void (*write)() : {WritePageHeader, WritePageFooter, WriteResultsHeader, WriteCategoriesHeader,
                          WriteProductsHeader, WriteProductRequestNote, WriteNoResultsPage}) {
    const std::string page = CapturePage(write);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.find("%%"), std::string::npos) << page;
    for (std::size_t i = page.find('\n'); i != std::string::npos; i = page.find('\n', i + 1)) {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(page[i - 1], '\r') << page;
    }
  }
}

}  // namespace
