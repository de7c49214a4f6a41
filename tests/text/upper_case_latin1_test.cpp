/*
 * Runs UpperCaseLatin1 in place on a copy of each table text and compares it with the expected
 * upper-cased form.
 */
#include "text/upper_case_latin1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct UpperCaseCase {
  std::string text;
  std::string upperCased;
};

class UpperCaseLatin1Cases : public testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCaseLatin1Cases, UpperCasesAsciiAndAccentedSmallLettersOnly) {
  std::string text = GetParam().text;
  UpperCaseLatin1(text);
  EXPECT_EQ(text, GetParam().upperCased);
}

// Rows cover both edges of each range, including the bytes just outside a-z, and texts already
// upper-case or caseless, which must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperCaseLatin1Cases,
    testing::Values(UpperCaseCase{"aspirina 500 mg", "ASPIRINA 500 MG"}, UpperCaseCase{"az AZ @[`{", "AZ AZ @[`{"},
                    // jabón, à, ö, ø, þ become capitals; ß, ÷, ÿ, µ and ª stay.
                    UpperCaseCase{"jab\xF3n", "JAB\xD3N"}, UpperCaseCase{"\xE0\xF6\xF8\xFE", "\xC0\xD6\xD8\xDE"},
                    UpperCaseCase{"\xDF\xF7\xFF\xB5\xAA", "\xDF\xF7\xFF\xB5\xAA"},
                    UpperCaseCase{"\xC0\xDE 09 .,-", "\xC0\xDE 09 .,-"}, UpperCaseCase{"", ""}));

}  // namespace
