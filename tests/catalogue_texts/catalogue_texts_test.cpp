/*
 * Checks the catalogue's fixed-position text rules, one table row per rule. Each row holds the
 * text a function returned and the text it should have returned. The single test compares the two.
 * Calls are made while the table is built, so the test itself only compares strings.
 */
#include "catalogue_texts/catalogue_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace {

// Each rule once, read off a text the way the pages and the demo shop read it.
struct RuleCase {
  const char* name;
  std::string read;
  std::string expected;
};
// Makes gtest print a failing row by its name rather than by its two strings.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class CatalogueTexts : public testing::TestWithParam<RuleCase> {};

TEST_P(CatalogueTexts, ReadTheRule) { EXPECT_EQ(GetParam().read, GetParam().expected); }

// Positions count from 0. The family name starts at 5, so "0101x" yields "". The group name starts
// at 7. A page name is the group's first 7 characters plus the code, so "01" gives "01P1" with no
// padding. Only the exact flags "Si" and "SI" mean a photo. A non-empty offer replaces the price
// before its dots are dropped, so "1.000.5" gives "10005".
INSTANTIATE_TEST_SUITE_P(
    Rules, CatalogueTexts,
    testing::Values(
        RuleCase{"family code: 4 characters", std::string(FamilyCode("0101 Jarabes")), "0101"},
        RuleCase{"family code of a short text", std::string(FamilyCode("01")), "01"},
        RuleCase{"family name from position 5", std::string(FamilyName("0101 Jarabes")), "Jarabes"},
        RuleCase{"family name of a 5 character text", std::string(FamilyName("0101x")), ""},
        RuleCase{"family name of a 6 character text", std::string(FamilyName("0101 x")), "x"},
        RuleCase{"group code: 6 characters", std::string(GroupCode("010203 Tos seca")), "010203"},
        RuleCase{"group name from position 7", std::string(GroupName("010203 Tos seca")), "Tos seca"},
        RuleCase{"group name of a 7 character text", std::string(GroupName("010203 ")), ""},
        RuleCase{"page name: 7 characters of the group, then the code",
                 ProductPageName("010203 Tos seca", "P'1"), "010203 P'1"},
        RuleCase{"page name of a short group", ProductPageName("01", "P1"), "01P1"},
        RuleCase{"top-frame key at position 1", std::string(TopFrameKey("0203 x")), "2"},
        RuleCase{"no top-frame key in a 1 character text", std::string(TopFrameKey("0")), ""},
        RuleCase{"photo flag Si", HasPhoto("Si") ? "photo" : "none", "photo"},
        RuleCase{"photo flag SI", HasPhoto("SI") ? "photo" : "none", "photo"},
        RuleCase{"photo flag si", HasPhoto("si") ? "photo" : "none", "none"},
        RuleCase{"photo flag with a trailing space", HasPhoto("SI ") ? "photo" : "none", "none"},
        RuleCase{"basket price without offer", BasketPrice("1.250", ""), "1250"},
        RuleCase{"basket price of the offer", BasketPrice("1.250", "1.000.5"), "10005"},
        RuleCase{"frame link escapes both values", FrameLinkTarget("01'%\"", "&"),
                 "javascript:top.Dcha.Centro.location='../Ostrel/01\\'%25&quot;.htm';"
                 "javascript:top.Dcha.Arriba.location='../arriba&amp;.htm'"}),
    CaseName());

}  // namespace
