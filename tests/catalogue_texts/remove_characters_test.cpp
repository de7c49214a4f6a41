/*
 * Table of RemoveCharacters rows. Every occurrence of a one-character removal goes, and empty text
 * stays empty.
 */
#include "catalogue_texts/remove_characters.h"

#include <gtest/gtest.h>

namespace {

struct RemoveCase {
  const char* text;
  const char* removal;
  const char* result;
};

class RemoveCharactersCases : public testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveCharactersCases, DropsEveryOccurrenceOfOneCharacterOnly) {
  EXPECT_EQ(RemoveCharacters(GetParam().text, GetParam().removal), GetParam().result);
}

// An empty removal, or the two characters ".2", leaves "1.250" unchanged: neither '.' nor '2' is
// treated as a set member.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveCharactersCases,
                         testing::Values(RemoveCase{"1.250", ".", "1250"}, RemoveCase{"1.234.567", ".", "1234567"},
                                         RemoveCase{"..1..", ".", "1"}, RemoveCase{"12,50", ".", "12,50"},
                                         RemoveCase{"", ".", ""}, RemoveCase{"1.250", "", "1.250"},
                                         RemoveCase{"1.250", ".2", "1.250"}, RemoveCase{"1 250", " ", "1250"}));

}  // namespace
