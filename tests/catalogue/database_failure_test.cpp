// The contents of a failure: origins split from messages, the state lines and
// the one-line description for the error log.
#include <gtest/gtest.h>

#include "catalogue/database_failure.h"
#include "catalogue/diagnostics.h"
#include "catalogue/odbc_connection.h"
#include "tests/catalogue/with_odbc_double.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Diagnostics, Origin,
    ::testing::Values(
        OriginCase{"DriverManager", "[unixODBC][Driver Manager]Data source name not found",
                   "[unixODBC][Driver Manager]", "Data source name not found"},
        OriginCase{"OneSpaceDroppedAfterEach", "[a] [b]  text", "[a][b]", " text"},
        OriginCase{"NoOrigin", "plain text [x]", "", "plain text [x]"},
        OriginCase{"UnclosedBracket", "[abc text", "", "[abc text"},
        OriginCase{"OnlyOrigin", "[a]", "[a]", ""}, OriginCase{"Empty", "", "", ""}),
    [](const auto& info) { return info.param.name; });

class FailureContents : public WithOdbcDouble {};

TEST_F(FailureContents, StateLinesAndMessagesOfEveryRecord) {
  odbc_double::script().connect = {
      SQL_ERROR,
      {{"08001", 101, "[unixODBC][psqlODBC] could not connect\nto server"}, {"01000", 0, "second"}}};
  OdbcConnection connection;
  try {
    connection.Open("", false, false, "ODBC;DSN=x", false);
    FAIL() << "no failure";
  } catch (const DatabaseFailure& failure) {
    EXPECT_EQ(failure.m_nErrorCode, SQL_ERROR);
    EXPECT_EQ(failure.m_strStateLines,
              "State:08001,Native:101,Origin:[unixODBC][psqlODBC]\n"
              "State:01000,Native:0,Origin:\n");
    EXPECT_EQ(failure.m_strMessages, "could not connect\nto server\nsecond\n");
    EXPECT_TRUE(failure.HasState("08001"));
    EXPECT_FALSE(failure.HasState("0800"));
    EXPECT_EQ(failure.Describe(),
              "DatabaseFailure -1: could not connect | to server | second "
              "(State:08001,Native:101,Origin:[unixODBC][psqlODBC] | State:01000,Native:0,Origin:)");
  }
}

TEST(OwnCodes, CarryTheirMessageAndNoStateLines) {
  const DatabaseFailure failure(DbErrNoCurrentRecord);
  EXPECT_EQ(failure.m_nErrorCode, 1016);
  EXPECT_FALSE(failure.m_strMessages.empty());
  EXPECT_EQ(failure.m_strMessages.back(), '\n');
  EXPECT_TRUE(failure.m_strStateLines.empty());
  EXPECT_EQ(failure.Describe().find('\n'), std::string::npos);
}

TEST(OtherReturnCodes, CarryTheCodeAlone) {
  const DatabaseFailure failure(SQL_INVALID_HANDLE);
  EXPECT_EQ(failure.m_nErrorCode, -2);
  EXPECT_TRUE(failure.m_strMessages.empty());
  EXPECT_TRUE(failure.m_strStateLines.empty());
  EXPECT_EQ(failure.Describe(), "DatabaseFailure -2");
}

}  // namespace
