// The contents of a failure: origins split from messages, the state lines and
// the one-line description for the error log.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalogue/database_failure.h"
#include "catalogue/diagnostics.h"
#include "catalogue/odbc_connection.h"
#include "tests/catalogue/failure_code.h"
#include "tests/catalogue/with_odbc_double.h"
#include "tests/support/case_name.h"

namespace {

// One case for SplitOrigin: the raw driver text, and the origin and message it must be split into.
struct OriginCase {
  const char* name;
  std::string text, origin, message;
};
void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

class Origin : public ::testing::TestWithParam<OriginCase> {};

TEST_P(Origin, LeadingBracketedComponentsMoveToTheOrigin) {
  const DiagnosticRecord record = SplitOrigin("08001", 7, GetParam().text);
  EXPECT_EQ(record.origin, GetParam().origin);
  EXPECT_EQ(record.message, GetParam().message);
}

// Traced: "[a] [b]  text" gives origin "[a][b]" and message " text", since only one space after
// each bracketed part is dropped. An unclosed bracket, or a bracket after plain text, leaves
// everything in the message.
INSTANTIATE_TEST_SUITE_P(
    Diagnostics, Origin,
    ::testing::Values(
        OriginCase{"DriverManager", "[unixODBC][Driver Manager]Data source name not found",
                   "[unixODBC][Driver Manager]", "Data source name not found"},
        OriginCase{"OneSpaceDroppedAfterEach", "[a] [b]  text", "[a][b]", " text"},
        OriginCase{"NoOrigin", "plain text [x]", "", "plain text [x]"},
        OriginCase{"UnclosedBracket", "[abc text", "", "[abc text"},
        OriginCase{"OnlyOrigin", "[a]", "[a]", ""}, OriginCase{"Empty", "", "", ""}),
    CaseName());

class FailureContents : public WithOdbcDouble {};

TEST_F(FailureContents, EveryRecordKeptAndDescribedOnOneLine) {
  // Two records from a failed connect: the first has an origin, an inner line break and a native
  // code; the second has only a trailing carriage return.
  odbc_double::script().connect = {
      SQL_ERROR,
      {{"08001", 101, "[unixODBC][psqlODBC] could not connect\nto server"}, {"01000", 0, "second\r"}}};
  OdbcConnection connection;
  const std::optional<DatabaseFailure> failure =
      RaisedFailure([&] { connection.Open("", false, false, "ODBC;DSN=x", false); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->ErrorCode(), SQL_ERROR);
  ASSERT_EQ(failure->Records().size(), 2u);
  const DiagnosticRecord& first = failure->Records()[0];
  EXPECT_EQ(first.state, "08001");
  EXPECT_EQ(first.native, 101);
  EXPECT_EQ(first.origin, "[unixODBC][psqlODBC]");
  // The space between origin and message is dropped, and the inner line break is kept.
  EXPECT_EQ(first.message, "could not connect\nto server");
  const DiagnosticRecord& second = failure->Records()[1];
  EXPECT_EQ(second.state + "/" + std::to_string(second.native) + "/" + second.origin + "/" + second.message,
            "01000/0//second\r");
  EXPECT_TRUE(failure->HasState("08001"));
  EXPECT_TRUE(failure->HasState("01000"));
  // HasState matches whole states only, so "0800", a prefix of "08001", does not count.
  EXPECT_FALSE(failure->HasState("0800"));
  EXPECT_FALSE(failure->HasState("S1C00"));
  // In the log line the inner line break shows as " | " and the second message's carriage return
  // as a space. Each record's state, native code and origin follow in parentheses, joined by " |
  // ".
  EXPECT_STREQ(failure->what(),
               "DatabaseFailure -1: could not connect | to server | second  "
               "(State:08001,Native:101,Origin:[unixODBC][psqlODBC] | State:01000,Native:0,Origin:)");
}

// A code of the program's own, 1016 here, brings its text and no diagnostic records.
TEST(OwnCodes, CarryTheirMessageAndNoRecords) {
  const DatabaseFailure failure(DbErrNoCurrentRecord);
  EXPECT_EQ(failure.ErrorCode(), 1016);
  EXPECT_TRUE(failure.Records().empty());
  EXPECT_FALSE(failure.HasState("01004"));
  EXPECT_STREQ(failure.what(), "DatabaseFailure 1016: There is no row to move to.");
}

// An ODBC return code raised with no records read prints as the code alone.
TEST(OtherReturnCodes, CarryTheCodeAlone) {
  const DatabaseFailure failure(SQL_INVALID_HANDLE);
  EXPECT_EQ(failure.ErrorCode(), -2);
  EXPECT_TRUE(failure.Records().empty());
  EXPECT_STREQ(failure.what(), "DatabaseFailure -2");
}

}  // namespace
