/*
 * Checks EqualsIgnoreCase over a table of text pairs with their expected answers.
 */
#include "text/equals_ignore_case.h"

#include <gtest/gtest.h>

namespace {

TEST(EqualsIgnoreCase, FoldsOnlyAsciiLettersAndComparesWholeTexts) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // The last three pairs differ by exactly 0x20, the gap between ASCII capitals and small letters,
  // so only wider folding could make them match.
  const Case cases[] = {
      {"post", "POST", true},
      {"PoSt", "pOsT", true},
      {"", "", true},
      {"post", "pos", false},
      {"pos", "post", false},
      {"", "get", false},
      {"application/x-www-form-urlencoded; charset=UTF-8", "application/x-www-form-urlencoded", false},
      {"\xe9", "\xc9", false},  // Latin-1 letters are not folded
      {"@", "`", false},
      {"[", "{", false},
  };
  for (const Case& c : cases) EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

}  // namespace
