// The texts a record set hands to the driver: composition and bracket quoting.
#include <gtest/gtest.h>

#include "catalogue/database_failure.h"
#include "catalogue/identifier_quoting.h"
#include "catalogue/statement_composition.h"
#include "tests/catalogue/failure_code.h"
#include "tests/support/case_name.h"

namespace {

struct CompositionCase {
  const char* name;
  std::string sql;
  std::vector<std::string> fields;
  std::string where, orderBy;
  std::string expected;
};
void PrintTo(const CompositionCase& c, std::ostream* os) { *os << c.name; }

class Composition : public ::testing::TestWithParam<CompositionCase> {};

// Only a bare table name is turned into a SELECT; a text starting with SELECT in either case or
// with {call is kept as given.
TEST_P(Composition, Composes) {
  const auto& c = GetParam();
  EXPECT_EQ(ComposeStatement(c.sql, c.fields, c.where, c.orderBy), c.expected);
}

// A given SELECT still gets the WHERE appended, even when it has one; an empty table name is
// composed with nothing after FROM.
INSTANTIATE_TEST_SUITE_P(
    Statements, Composition,
    ::testing::Values(
        CompositionCase{"TableName", "[T]", {"[A]", "[B]"}, "", "", "SELECT [A],[B]  FROM [T]"},
        CompositionCase{"OneField", "[T]", {"[A]"}, "", "", "SELECT [A]  FROM [T]"},
        CompositionCase{"FilterAndSort", "[T]", {"[A]"}, "A = ?", "B DESC, A",
                        "SELECT [A]  FROM [T] WHERE A = ? ORDER BY B DESC, A"},
        CompositionCase{"LowerCaseSelectUnchanged", "select x from y", {"[A]"}, "", "",
                        "select x from y"},
        CompositionCase{"CallUnchanged", "{call p}", {"[A]"}, "", "", "{call p}"},
        CompositionCase{"SecondWhereOnGivenSelect", "SELECT a FROM t WHERE a = 1", {}, "b = 2", "",
                        "SELECT a FROM t WHERE a = 1 WHERE b = 2"},
        CompositionCase{"EmptyTableName", "", {"[A]", "[B]"}, "", "", "SELECT [A],[B]  FROM "}),
    CaseName());

// A table name with no field to select cannot be composed, and raises DbErrEmptyColumnList.
TEST(Composition, TableNameWithoutFieldsRaises1003) {
  EXPECT_EQ(FailureCode([] { ComposeStatement("[T]", {}, "", ""); }), DbErrEmptyColumnList);
}

struct QuotingCase {
  const char* name;
  std::string text;
  char quote;
  std::string expected;
};
void PrintTo(const QuotingCase& c, std::ostream* os) { *os << c.name; }

class Quoting : public ::testing::TestWithParam<QuotingCase> {};

// Brackets outside single-quoted literals become the quote character; doubled brackets stand for
// one literal bracket; an unclosed literal keeps everything after its opening quote as written.
TEST_P(Quoting, ReplacesBracketsOutsideLiterals) {
  EXPECT_EQ(ReplaceBrackets(GetParam().text, GetParam().quote), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Quoting,
    ::testing::Values(
        QuotingCase{"Names", "SELECT [A],[B]  FROM [T]", '"', "SELECT \"A\",\"B\"  FROM \"T\""},
        QuotingCase{"NoQuoteCharacter", "SELECT [A]  FROM [T]", ' ', "SELECT  A   FROM  T "},
        QuotingCase{"InsideLiteral", "WHERE [A] = '[x]'", '"', "WHERE \"A\" = '[x]'"},
        QuotingCase{"EscapedQuoteStaysInLiteral", "WHERE a = 'it''s [x]' AND [b]", '`',
                    "WHERE a = 'it''s [x]' AND `b`"},
        QuotingCase{"EmptyLiteral", "'' [a]", '"', "'' \"a\""},
        QuotingCase{"DoubledBrackets", "[[a]] [b]", '"', "[a] \"b\""},
        QuotingCase{"UnclosedLiteral", "'[a] [b]", '"', "'[a] [b]"},
        QuotingCase{"Empty", "", '"', ""}),
    CaseName());

}  // namespace
