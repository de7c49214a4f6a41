/*
 * Checks the form accessors against hand-built entry lists, with no request decoding involved.
 * CopyFieldText turns one value into a text bounded by a buffer size. The named accessors find
 * entries by exact, case-sensitive name and convert them to text, integers, doubles, bounded
 * numbers, choice positions or flags. The fixture empties the process-wide list around each test
 * and then assigns FormEntries directly. Each case checks both the FormResult and what was stored,
 * including the stored default or empty text when the name is missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gateway/field_text_copy.h"
#include "gateway/form_accessors.h"
#include "gateway/form_entry.h"
#include "gateway/form_entry_search.h"
#include "gateway/request_intake.h"

namespace {

// The accessors read the process-wide entry list; each test sets its own.
class FormAccessors : public testing::Test {
 protected:
  // FormEntries is shared by the whole process, so freeing it before and after keeps one test's
  // entries from reaching another.
  void SetUp() override { FreeRequest(); }
  void TearDown() override { FreeRequest(); }
  // Replaces the shared list outright, so every Given starts a fresh request state for the
  // accessors that follow it in the same test.
  void Given(std::vector<FormEntry> entries) { FormEntries = std::move(entries); }
};

// One CopyFieldText case: the raw value, the buffer size counting the closing zero, whether line
// breaks are kept, and the expected stored text and result.
struct CopyCase {
  std::string value;
  std::size_t size;
  bool keepLineBreaks;
  std::string stored;
  FormResult result;
};

TEST(CopyFieldText, NormalisesLineBreaksAndTruncatesAtTheBufferSize) {
  // A run of CR and LF bytes is one group. Kept, it becomes as many line feeds as the larger of
  // its CR and LF counts; for example "a\r\n\r\nb" has two of each and gives two line feeds.
  // Dropped, the group vanishes. At most size - 1 bytes are stored. FormTruncated takes precedence
  // over FormEmpty: "" with size 1 is truncated, not empty.
  const CopyCase cases[] = {
      {"a\r\nb", 10, true, "a\nb", FormOk},
      {"a\r\nb", 10, false, "ab", FormOk},
      {"a\n\nb", 10, true, "a\n\nb", FormOk},
      {"a\r\rb", 10, true, "a\n\nb", FormOk},
      {"a\r\n\r\nb", 10, true, "a\n\nb", FormOk},
      {"a\n\r\n\r\r\nb", 10, true, "a\n\n\nb", FormOk},  // max(3 CR, 3 LF)
      {"ab\r\n", 10, true, "ab\n", FormOk},              // a group at the end is emitted too
      {"\r\n\r\n", 10, false, "", FormEmpty},
      {"\r\n\r\n", 10, true, "\n\n", FormOk},
      {"", 10, true, "", FormEmpty},
      {"abc", 4, true, "abc", FormTruncated},  // exactly size - 1 bytes: still truncated
      {"abcd", 4, true, "abc", FormTruncated},
      {"ab", 4, true, "ab", FormOk},
      {"\n\n", 2, true, "\n", FormTruncated},
      {"abc\r\n", 4, false, "abc", FormTruncated},  // only line breaks left, buffer full
      {"ab\r\n", 4, true, "ab\n", FormOk},  // the closing zero is tested before the group is emitted
      {"ab\r\n\r\n", 4, true, "ab\n", FormTruncated},
      {"a\r\nb", 3, true, "a\n", FormTruncated},  // a group that fills the buffer stops the copy
      {"1\r\n2\n\n", 3, true, "1\n", FormTruncated},
      {"abc", 1, true, "", FormTruncated},
      {"", 1, false, "", FormTruncated},
      {"abc", 0, true, "", FormTruncated},  // below the contract, still safe
      {"\xe9\xff", 10, true, "\xe9\xff", FormOk},
  };
  for (const CopyCase& c : cases) {
    // out starts non-empty so that every case proves CopyFieldText replaces the text rather than
    // appending to it.
    std::string out = "previous";
    EXPECT_EQ(CopyFieldText(FormEntry{"f", c.value}, out, c.size, c.keepLineBreaks), c.result)
        << testing::PrintToString(c.value) << " size " << c.size << " keep " << c.keepLineBreaks;
    EXPECT_EQ(out, c.stored) << testing::PrintToString(c.value) << " size " << c.size;
  }
}

TEST_F(FormAccessors, TextReadsTheFirstEntryByExactName) {
  // Two entries are named "t" and one differs only in case, so the reads below must take the first
  // "t" and match names case-sensitively.
  Given({{"t", "a\r\nb"}, {"t", "second"}, {"T", "upper"}});
  std::string out = "junk";
  EXPECT_EQ(FormText("t", out, 10), FormOk);
  EXPECT_EQ(out, "a\nb");
  EXPECT_EQ(FormTextSingleLine("t", out, 10), FormOk);
  EXPECT_EQ(out, "ab");
  // Size 3 leaves room for two bytes, so "upper" is cut to "up".
  EXPECT_EQ(FormText("T", out, 3), FormTruncated);
  EXPECT_EQ(out, "up");
  EXPECT_EQ(FormText("missing", out, 10), FormNotFound);
  EXPECT_EQ(out, "");
}

TEST_F(FormAccessors, TextAllReturnsEveryValueInOrder) {
  // The empty third "a" must stay as an empty string in the result. "1\r\n" is normalised with its
  // line break kept, as FormText does.
  Given({{"a", "1\r\n"}, {"b", "x"}, {"a", ""}, {"a", "3"}});
  std::vector<std::string> values{"stale"};
  EXPECT_EQ(FormTextAll("a", values), FormOk);
  EXPECT_EQ(values, (std::vector<std::string>{"1\n", "", "3"}));
  // values still holds the previous result here; a missing name must leave it empty, not stale.
  EXPECT_EQ(FormTextAll("c", values), FormNotFound);
  EXPECT_TRUE(values.empty());
}

TEST_F(FormAccessors, TextSizeHoldsTheWholeValue) {
  // FormTextSize counts the closing zero: "abcd" gives 5, and a missing name gives 1.
  Given({{"a", "abcd"}});
  std::size_t size = 0;
  EXPECT_EQ(FormTextSize("a", size), FormOk);
  EXPECT_EQ(size, 5u);
  std::string out;
  // Four bytes reach size - 1, so the copy reports FormTruncated even though all of "abcd" is
  // stored.
  EXPECT_EQ(FormText("a", out, size), FormTruncated);  // whole value, full buffer
  EXPECT_EQ(out, "abcd");
  EXPECT_EQ(FormTextSize("b", size), FormNotFound);
  EXPECT_EQ(size, 1u);
}

TEST_F(FormAccessors, IntegerReadsByTheIntegerRuleOrGivesTheDefault) {
  struct Case {
    std::string value;
    std::int32_t read;
    FormResult result;
  };
  // The first byte after space, LF, CR and tab must be a digit or a sign. Anything else, including
  // vertical tab, form feed, '.', a high byte or the end of the text, gives FormBadType and the
  // default. Only a truly empty value gives FormEmpty. After that check the integer rule reads the
  // digit prefix with 32-bit wrap, so "4 2" is 4 and a lone "+" reads 0 with FormOk.
  const Case cases[] = {
      {" 42", 42, FormOk},        {"4 2", 4, FormOk},          {"\r\n\t-7", -7, FormOk},
      {"+", 0, FormOk},           {"12abc", 12, FormOk},       {"2147483648", INT32_MIN, FormOk},
      {"x1", -1, FormBadType},    {"", -1, FormEmpty},         {" \t\r\n", -1, FormBadType},
      {"\v1", -1, FormBadType},   {"\f1", -1, FormBadType},    {".5", -1, FormBadType},
      {"\xb9", -1, FormBadType},
  };
  for (const Case& c : cases) {
    Given({{"n", c.value}});
    // 99 is neither the default nor any expected read, so each case proves the accessor wrote
    // value.
    std::int32_t value = 99;
    EXPECT_EQ(FormInteger("n", value, -1), c.result) << testing::PrintToString(c.value);
    EXPECT_EQ(value, c.read) << testing::PrintToString(c.value);
  }
  std::int32_t value = 99;
  EXPECT_EQ(FormInteger("absent", value, -1), FormNotFound);
  EXPECT_EQ(value, -1);
}

TEST_F(FormAccessors, DoubleReadsTheLongestDecimalPrefix) {
  struct Case {
    std::string value;
    double read;
    FormResult result;
  };
  // A value is accepted when its first non-space byte is a digit, a sign or '.'. Then the longest
  // decimal prefix is read, and an exponent counts only when it has digits. So "1e+" stops before
  // the 'e', "0x10" reads only the 0, and "-inf" reads 0 because no digit follows the sign. A
  // value opening with a letter, such as "inf" or "e5", gives FormBadType.
  const Case cases[] = {
      {"1.5", 1.5, FormOk},     {" .25", 0.25, FormOk},      {"-2e3", -2000.0, FormOk},
      {"+3.e-1x", 0.3, FormOk}, {"1e", 1.0, FormOk},         {"1e+", 1.0, FormOk},
      {".", 0.0, FormOk},       {"-", 0.0, FormOk},          {"0x10", 0.0, FormOk},
      {"-inf", 0.0, FormOk},    {"-.5.5", -0.5, FormOk},     {"inf", -1.0, FormBadType},
      {"", -1.0, FormEmpty},    {"e5", -1.0, FormBadType},
  };
  for (const Case& c : cases) {
    Given({{"d", c.value}});
    double value = 99;
    EXPECT_EQ(FormDouble("d", value, -1.0), c.result) << c.value;
    EXPECT_DOUBLE_EQ(value, c.read) << c.value;
  }
}

TEST_F(FormAccessors, BoundedNumbersKeepWithinInclusiveBounds) {
  struct Case {
    std::string value;
    std::int32_t read;
    FormResult result;
  };
  // A value outside the bounds is moved to the nearer bound and reported as FormConstrained; a
  // value equal to a bound is FormOk.
  const Case cases[] = {
      {"0", 1, FormConstrained}, {"11", 10, FormConstrained}, {"1", 1, FormOk},
      {"10", 10, FormOk},        {"abc", 50, FormBadType},    // the default is not held to the bounds
  };
  for (const Case& c : cases) {
    Given({{"n", c.value}});
    std::int32_t value = 0;
    EXPECT_EQ(FormIntegerBounded("n", value, 1, 10, 50), c.result) << c.value;
    EXPECT_EQ(value, c.read) << c.value;
  }
  std::int32_t value = 0;
  // Here the minimum 8 exceeds the maximum 2. The value 5 fails the minimum test, is raised to 8,
  // and is not then checked against 2.
  Given({{"n", "5"}});
  EXPECT_EQ(FormIntegerBounded("n", value, 8, 2, 0), FormConstrained);  // minimum tested first
  EXPECT_EQ(value, 8);

  Given({{"d", "2.5"}});
  double number = 0;
  EXPECT_EQ(FormDoubleBounded("d", number, 0.0, 1.0, 0.5), FormConstrained);
  EXPECT_DOUBLE_EQ(number, 1.0);
  // The default 7.0 is stored although it lies outside 0 to 1.
  EXPECT_EQ(FormDoubleBounded("none", number, 0.0, 1.0, 7.0), FormNotFound);
  EXPECT_DOUBLE_EQ(number, 7.0);
}

TEST_F(FormAccessors, ChoiceGivesThePositionOfTheFirstValue) {
  // "red" appears twice, so a match must give the first position, 0, not 2. Only the first "c"
  // entry is consulted, and "Green" matches nothing because choices compare case-sensitively.
  const std::string_view colours[] = {"red", "green", "red"};
  std::int32_t index = 0;
  Given({{"c", "red"}, {"c", "green"}});
  EXPECT_EQ(FormChoice("c", colours, index, -1), FormOk);
  EXPECT_EQ(index, 0);
  Given({{"c", "Green"}});
  EXPECT_EQ(FormRadio("c", colours, index, -1), FormNoSuchChoice);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(FormChoice("absent", colours, index, 3), FormNotFound);
  EXPECT_EQ(index, 3);
}

TEST_F(FormAccessors, ChoicesFlagEveryMatchedChoiceAndCountTheRest) {
  const std::string_view colours[] = {"red", "green"};
  std::vector<int> flags{7, 7};
  std::int32_t invalid = -1;

  // Each "c" entry whose value is a choice sets that choice's flag to 1, and every unmatched flag
  // is reset from 7 to 0. "blue" counts as one invalid value. The "x" entry is ignored, and the
  // second "red" sets the same flag again.
  Given({{"c", "red"}, {"x", "green"}, {"c", "blue"}, {"c", "red"}});
  EXPECT_EQ(FormChoices("c", colours, flags, invalid), FormOk);
  EXPECT_EQ(flags, (std::vector<int>{1, 0}));
  EXPECT_EQ(invalid, 1);

  // An entry that exists but matches no choice still gives FormNotFound, with all flags cleared
  // and invalid counting it.
  Given({{"c", "blue"}});
  EXPECT_EQ(FormCheckboxes("c", colours, flags, invalid), FormNotFound);
  EXPECT_EQ(flags, (std::vector<int>{0, 0}));
  EXPECT_EQ(invalid, 1);

  // With no entry of the name, all flags are cleared and invalid becomes 0.
  EXPECT_EQ(FormChoices("absent", colours, flags, invalid), FormNotFound);
  EXPECT_EQ(flags, (std::vector<int>{0, 0}));
  EXPECT_EQ(invalid, 0);
}

TEST_F(FormAccessors, CheckboxIsPresentWhateverItsValue) {
  // Only the existence of an entry with the exact name is tested; its empty value does not matter.
  Given({{"box", ""}});
  EXPECT_EQ(FormCheckbox("box"), FormOk);
  EXPECT_EQ(FormCheckbox("Box"), FormNotFound);
}

TEST_F(FormAccessors, SearchCursorIsRestartedByEveryLookup) {
  // FindFirstEntry, FindNextEntry and the accessors share one cursor. After the first "a", the
  // next match is "2". FormCheckbox's lookup of "b" then moves the cursor past the only "b", so
  // FindNextEntry yields nullptr instead of "3".
  Given({{"a", "1"}, {"b", "x"}, {"a", "2"}, {"a", "3"}});
  ASSERT_NE(FindFirstEntry("a"), nullptr);
  EXPECT_EQ(FindNextEntry()->value, "2");
  EXPECT_EQ(FormCheckbox("b"), FormOk);  // starts a lookup of "b" afresh
  EXPECT_EQ(FindNextEntry(), nullptr);

  // The cursor stays safe when the list it walks is replaced.
  ASSERT_NE(FindFirstEntry("a"), nullptr);
  // FreeRequest empties the list under the cursor; the next step must return nullptr rather than
  // reach the released entries.
  FreeRequest();
  EXPECT_EQ(FindNextEntry(), nullptr);
}

TEST(FirstNonSpace, SkipsSpaceLineFeedCarriageReturnAndTab) {
  // Vertical tab is not skipped and is returned as the first byte, which is why "\v1" fails
  // FormInteger. An all-space or empty text gives '\0'.
  EXPECT_EQ(FirstNonSpace(" \n\r\tx "), 'x');
  EXPECT_EQ(FirstNonSpace("\v1"), '\v');
  EXPECT_EQ(FirstNonSpace(" \t"), '\0');
  EXPECT_EQ(FirstNonSpace(""), '\0');
}

}  // namespace
