/*
 * Checks WritePager, which writes the result count, the current page out of the page count, the
 * search field and one link per result page. Each page holds fifteen matches, so the page count
 * rounds up: 16 matches give 2 pages and 451 give 31. Links are laid out fifteen to a row, and
 * each carries the search text.
 */
#include "search_page/pager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/search_page/page_capture.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

std::string Pager(int matchCount, int pageNumber, const std::string& searchText = "JARABE") {
  return CapturePage([&] { WritePager(matchCount, pageNumber, searchText); });
}

// Counts overlapping occurrences too, since the search restarts one byte past each hit.
std::size_t Occurrences(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

std::string Link(int page) {
  return "                        <td class=titulo><a href=\"tesmer.exe?TextoABuscar=JARABE&NumeroPagina=" + std::to_string(page) +
         "\"><b>" + std::to_string(page) + "</b>&nbsp;</a></td>\r\n";
}

constexpr const char* kRowBreak =
    "                     </tr>\r\n                     <tr>\r\n                        <td></td>\r\n";
constexpr const char* kEnd = "                      </tr>\r\n                    </form>\r\n            </table>\r\n";

struct PageCountCase {
  int matchCount;
  int pageCount;
};

class PagerPageCount : public testing::TestWithParam<PageCountCase> {};

TEST_P(PagerPageCount, LinksEveryResultPageInRowsOfFifteen) {
  const int pageCount = GetParam().pageCount;
  const std::string pager = Pager(GetParam().matchCount, 2);
  EXPECT_THAT(pager, HasSubstr("<b>" + std::to_string(GetParam().matchCount) + "</b> art&iacute;culos </td>\r\n"));
  EXPECT_THAT(pager, HasSubstr("p&aacute;gina <b>2</b> de " + std::to_string(pageCount) + "</td>\r\n"));
  EXPECT_EQ(Occurrences(pager, "<td class=titulo>"), static_cast<std::size_t>(pageCount));
  // A row break follows every fifteenth link, the last one included: 15 pages give one break and
  // 31 pages give two.
  EXPECT_EQ(Occurrences(pager, kRowBreak), static_cast<std::size_t>(pageCount / 15));
  for (int page = 1; page <= pageCount; ++page) {
    // Decides what must follow each link. Pages 15, 30 and so on are followed by a row break, the
    // last page by the closing tags when it is not a multiple of fifteen, and every other page by
    // the next link.
    const std::string after = page % 15 == 0 ? kRowBreak : page == pageCount ? kEnd : Link(page + 1);
    EXPECT_THAT(pager, HasSubstr(Link(page) + after)) << page;
  }
  EXPECT_THAT(pager, EndsWith(kEnd));
}

INSTANTIATE_TEST_SUITE_P(Counts, PagerPageCount,
                         testing::Values(PageCountCase{0, 0}, PageCountCase{1, 1}, PageCountCase{15, 1},
                                         PageCountCase{16, 2}, PageCountCase{30, 2}, PageCountCase{31, 3},
                                         PageCountCase{225, 15}, PageCountCase{451, 31}));

TEST(Pager, WithoutMatchesShowsTheLabelAndClosesTheInnerTable) {
  EXPECT_THAT(Pager(0, 1), EndsWith("ir a p&aacute;g.: &nbsp;</span></td>\r\n" + std::string(kEnd)));
}

// The page number is not checked against the page count, so 0, -2 and 7 are each written as given.
TEST(Pager, ShowsThePageNumberAsGiven) {
  for (int pageNumber : {0, -2, 7}) {
    EXPECT_THAT(Pager(16, pageNumber), HasSubstr("gina <b>" + std::to_string(pageNumber) + "</b> de 2</td>"));
  }
}

TEST(Pager, SearchTextIsEscapedInTheFieldAndEncodedInTheLinks) {
  const std::string pager = Pager(1, 1, "JARABE TOS");
  EXPECT_THAT(pager, HasSubstr("size=\"9\" value=\"JARABE TOS\">\r\n"));
  EXPECT_THAT(pager, HasSubstr("tesmer.exe?TextoABuscar=JARABE+TOS&NumeroPagina=1\">"));

  // In the value attribute, quotes, angle brackets and the ampersand become entities while % and
  // the backslash stay. In the link, every one of them is percent-encoded and a space becomes +.
  const std::string hostile = Pager(1, 1, "\"><SCRIPT>'%&\\");
  EXPECT_THAT(hostile, HasSubstr("value=\"&quot;&gt;&lt;SCRIPT&gt;&#39;%&amp;\\\">\r\n"));
  EXPECT_THAT(hostile, HasSubstr("?TextoABuscar=%22%3E%3CSCRIPT%3E%27%25%26%5C&NumeroPagina=1\">"));
  EXPECT_THAT(hostile, Not(HasSubstr("<SCRIPT>")));
}

}  // namespace
