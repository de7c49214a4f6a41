/*
 * Checks the HTML that WriteCategoryRow writes for one classification row, built from
 * ClassificationSet's Codigo and Seccion and judged against LastFamily. A row whose family text
 * differs from LastFamily opens a new family row, preceded by a separator unless it is the first
 * row. A row of the same family shows only its group. Each test sets these shared globals and
 * captures the output with CapturePage. TearDown empties LastFamily so that no family carries over
 * into the next test.
 */
#include "search_page/category_row.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue_objects.h"
#include "tests/search_page/page_capture.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The three ways a row can begin; the tests tell the kinds of row apart by which of these comes
// first.
constexpr const char* kSeparatorStart = "\r\n        </tr>        <!--------LINIA------------->";
constexpr const char* kNewFamilyStart = "\r\n        <tr>\r\n          <td width=\"55\" align=\"right\"";
constexpr const char* kSameFamilyStart = "\r\n           <tr >\r\n              <td colspan=\"2\">";

class CategoryRow : public testing::Test {
 protected:
  void TearDown() override { LastFamily.clear(); }

  // The row takes no texts as arguments, so they are stored in the shared set's fields before the
  // capture.
  static std::string Row(const std::string& familyText, const std::string& groupText, bool isFirstRow) {
    ClassificationSet.Codigo = familyText;
    ClassificationSet.Seccion = groupText;
    return CapturePage([&] { WriteCategoryRow(isFirstRow); });
  }
};

TEST_F(CategoryRow, FirstRowOpensItsFamilyWithoutSeparator) {
  // The first four characters, 0101, name the family's page and the text after the space is shown.
  // The group's link uses its first six characters, 010101.
  const std::string row = Row("0101 Jarabes", "010101 Tos seca", true);
  EXPECT_THAT(row, StartsWith(kNewFamilyStart));
  EXPECT_THAT(row, HasSubstr("<table width=\"100%\" border=\"0\""));
  EXPECT_THAT(row,
              HasSubstr("<td class=\"titulo\" align=\"left\" valign=\"top\"> "
                        "<a href=\"javascript:top.Dcha.Centro.location='../Ostrel/0101.htm';"
                        "javascript:top.Dcha.Arriba.location='../arriba1.htm'\">Jarabes</a></td>"));
  EXPECT_THAT(row, HasSubstr("<a href=\"javascript:top.Dcha.Centro.location='../Ostrel/010101.htm';"
                             "javascript:top.Dcha.Arriba.location='../arriba1.htm'\">"
                             "<font color=\"#58BACC\">Tos seca</font></a>\r\n              </td>"));
  EXPECT_THAT(row, Not(HasSubstr("LINIA")));
}

TEST_F(CategoryRow, RowOfAnotherFamilyGetsTheSeparatorFirst) {
  // A LastFamily differing from the new family forces the separator. On this non-first new family
  // the key page is arriba2.htm.
  LastFamily = "0101 Jarabes";
  const std::string row = Row("0102 Pastillas", "020201 Garganta", false);
  EXPECT_THAT(row, StartsWith(std::string(kSeparatorStart)));
  EXPECT_THAT(row, HasSubstr("images_frames/nil.gif"));
  EXPECT_THAT(row, HasSubstr(kNewFamilyStart));
  EXPECT_THAT(row, HasSubstr("arriba2.htm"));
}

TEST_F(CategoryRow, RowOfTheSameFamilyShowsOnlyItsGroup) {
  LastFamily = "0101 Jarabes";
  // Both values of isFirstRow give the same row here, so only the family comparison decides the
  // kind of row.
  for (bool isFirstRow : {false, true}) {
    const std::string row = Row("0101 Jarabes", "010102 Tos productiva", isFirstRow);
    EXPECT_THAT(row, StartsWith(kSameFamilyStart));
    EXPECT_THAT(row, HasSubstr("<img src=\"../images/nil.gif\" width=\"1\" height=\"1\"></td>"));
    EXPECT_THAT(row, HasSubstr("Tos productiva</font></a>\r\n              </td>\r\n           </tr >"));
    EXPECT_THAT(row, Not(HasSubstr("Jarabes")));
  }
}

TEST_F(CategoryRow, FamilyDifferingOnlyInCaseOrTrailingSpacesIsANewFamily) {
  // The comparison is exact, so a difference in case or a trailing space counts as another family.
  for (const char* last : {"0101 JARABES", "0101 Jarabes "}) {
    LastFamily = last;
    EXPECT_THAT(Row("0101 Jarabes", "010101 Tos", false), StartsWith(kSeparatorStart)) << last;
  }
}

TEST_F(CategoryRow, EmptyFirstFamilyIsWrittenAsASameFamilyRow) {
  // An empty family equals the emptied LastFamily, so even the first row is written as a
  // same-family row.
  EXPECT_THAT(Row("", "010101 Tos", true), StartsWith(kSameFamilyStart));
}

TEST_F(CategoryRow, ShortTextsGiveWholeCodesAndEmptyNamesAndKey) {
  // Texts shorter than a code give the whole text as the code, an empty name and the plain
  // arriba.htm key page.
  const std::string row = Row("ABC", "X", true);
  EXPECT_THAT(row, HasSubstr("location='../Ostrel/ABC.htm';javascript:top.Dcha.Arriba.location='../arriba.htm'\"></a></td>"));
  EXPECT_THAT(row, HasSubstr("location='../Ostrel/X.htm';javascript:top.Dcha.Arriba.location='../arriba.htm'\">"
                             "<font color=\"#58BACC\"></font></a>"));
  // "0101 " and "0101011" are exactly one character longer than their codes, so their names come
  // out empty.
  const std::string exactPrefixes = Row("0101 ", "0101011", true);
  EXPECT_THAT(exactPrefixes, HasSubstr("/0101.htm'"));
  EXPECT_THAT(exactPrefixes, HasSubstr("/010101.htm'"));
  EXPECT_THAT(exactPrefixes, HasSubstr("arriba1.htm'\"></a></td>"));
  EXPECT_THAT(exactPrefixes, HasSubstr("<font color=\"#58BACC\"></font>"));
}

// Codes reach the JavaScript string as their own bytes; names are the shop's markup.
TEST_F(CategoryRow, HostileCodesStayInsideTheLinkAndNamesAreWrittenUnchanged) {
  const std::string row = Row("'\"%\\ <b>50% & \"m\xE1s\"</b>", "\"&'%\\x <i>'Tos'</i>", true);
  EXPECT_THAT(row, HasSubstr("location='../Ostrel/\\'&quot;%25\\\\.htm';javascript:top.Dcha.Arriba.location="
                             "'../arriba&amp;.htm'\"><b>50% & \"m\xE1s\"</b></a></td>"));
  EXPECT_THAT(row, HasSubstr("location='../Ostrel/&quot;&amp;\\'%25\\\\x.htm';"));
  EXPECT_THAT(row, HasSubstr("<font color=\"#58BACC\"><i>'Tos'</i></font>"));
}

}  // namespace
