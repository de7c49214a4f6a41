// Connections over the ODBC stand-in: connect strings, the driver's answers,
// the shared environment and what a failed open leaves behind (nothing).
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/database_failure.h"
#include "catalogue/odbc_connection.h"
#include "tests/catalogue/failure_code.h"
#include "tests/catalogue/with_odbc_double.h"
#include "tests/support/case_name.h"

namespace {

using odbc_double::calls;
using odbc_double::CallsStartingWith;
using odbc_double::script;

// One connect case: the name and connect string given to Open, whether it opens, and the text
// SQLDriverConnect is expected to log.
struct ConnectCase {
  const char* name;
  std::string dataSourceName, connectString;
  bool opens;
  std::string reachesDriver;
};
void PrintTo(const ConnectCase& c, std::ostream* os) { *os << c.name; }

class ConnectString : public WithOdbcDouble, public ::testing::WithParamInterface<ConnectCase> {};

// Open needs the "ODBC;" prefix in either case and passes the rest to the driver, appending
// ";DSN=" and the name when a name is given. ConnectString then reports "ODBC;" before the
// driver's completed text.
TEST_P(ConnectString, PrefixIsRequiredAndTheDataSourceNameIsAppended) {
  const auto& c = GetParam();
  OdbcConnection connection;
  EXPECT_EQ(connection.Open(c.dataSourceName, false, false, c.connectString, false), c.opens);
  EXPECT_EQ(connection.IsOpen(), c.opens);
  if (c.opens) {
    EXPECT_EQ(CallsStartingWith("SQLDriverConnect "),
              std::vector<std::string>{"SQLDriverConnect " + c.reachesDriver});
    EXPECT_EQ(connection.ConnectString(), "ODBC;" + script().connectOut);
  } else {
    EXPECT_TRUE(calls().empty()) << "no ODBC call for a string without the prefix";
  }
}

// Traced: name DBTorvane with "odbc;DSN=DBTorvane" reaches the driver as
// "DSN=DBTorvane;DSN=DBTorvane", the name appended although already present. "ODBC" alone lacks
// the semicolon and is refused without any ODBC call.
INSTANTIATE_TEST_SUITE_P(
    Connections, ConnectString,
    ::testing::Values(ConnectCase{"Prefix", "", "ODBC;DSN=DBTorvane", true, "DSN=DBTorvane"},
                      ConnectCase{"LowerCasePrefixAndNameTwice", "DBTorvane", "odbc;DSN=DBTorvane", true,
                                  "DSN=DBTorvane;DSN=DBTorvane"},
                      ConnectCase{"NameOnly", "DBTorvane", "ODBC;", true, ";DSN=DBTorvane"},
                      ConnectCase{"NoPrefix", "DBTorvane", "DSN=DBTorvane", false, ""},
                      ConnectCase{"ShortText", "", "ODBC", false, ""},
                      ConnectCase{"Empty", "", "", false, ""}),
    CaseName());

class Connection : public WithOdbcDouble {};

// SQL_NO_DATA from the connect, as from a cancelled dialog, makes Open answer false instead of
// raising, and no handle is left live.
TEST_F(Connection, CancelledDialogAnswersFalseAndReleasesEverything) {
  script().connect = {SQL_NO_DATA, {}};
  OdbcConnection connection;
  EXPECT_FALSE(connection.Open("", false, false, "ODBC;DSN=x", false));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_EQ(odbc_double::LiveHandles(), 0) << "environment freed with the last connection";
}

struct DriverCase {
  const char* name;
  SQLSMALLINT api, sql;
  int code;
};
void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.name; }

class DriverConformance : public WithOdbcDouble, public ::testing::WithParamInterface<DriverCase> {};

// A driver below the needed conformance raises 1014 for the API level or 1015 for the SQL level.
// Before that it disconnects exactly once and frees every handle.
TEST_P(DriverConformance, LowLevelsRaiseAndRelease) {
  script().apiConformance = GetParam().api;
  script().sqlConformance = GetParam().sql;
  OdbcConnection connection;
  EXPECT_EQ(FailureCode([&] { connection.Open("", false, false, "ODBC;DSN=x", false); }), GetParam().code);
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_EQ(odbc_double::LiveHandles(), 0);
  EXPECT_EQ(CallsStartingWith("SQLDisconnect").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Connections, DriverConformance,
                         ::testing::Values(DriverCase{"ApiCore", SQL_OAC_NONE, SQL_OSC_CORE, 1014},
                                           DriverCase{"SqlBelowMinimum", SQL_OAC_LEVEL2, -1, 1015}),
                         CaseName());

struct ReadOnlyCase {
  const char* name;
  std::string answer;
  bool openedReadOnly;
  bool updatable;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnly : public WithOdbcDouble, public ::testing::WithParamInterface<ReadOnlyCase> {};

// Of these answers, only exactly "N" leaves the connection updatable. Opening read-only gives two
// calls setting the read-only access mode, whatever the data source answers.
TEST_P(ReadOnly, DataSourceAnswerAndOpenOption) {
  script().readOnly = GetParam().answer;
  OdbcConnection connection;
  ASSERT_TRUE(connection.Open("", false, GetParam().openedReadOnly, "ODBC;DSN=x", false));
  EXPECT_EQ(connection.IsUpdatable(), GetParam().updatable);
  const auto readOnlyMode = "SQLSetConnectAttr ACCESS_MODE=" + std::to_string(SQL_MODE_READ_ONLY);
  EXPECT_EQ(CallsStartingWith(readOnlyMode).size(), GetParam().openedReadOnly ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Connections, ReadOnly,
                         ::testing::Values(ReadOnlyCase{"No", "N", false, true},
                                           ReadOnlyCase{"Yes", "Y", false, false},
                                           ReadOnlyCase{"EmptyAnswer", "", false, false},
                                           ReadOnlyCase{"LongAnswer", "NO", false, false},
                                           ReadOnlyCase{"OpenedReadOnly", "N", true, false}),
                         CaseName());

// Both connections share one environment set to ODBC 2. Closing the first keeps it; it is freed
// once, when the second is destroyed at the end of the block.
TEST_F(Connection, OneOdbc2EnvironmentServesEveryConnectionAndGoesWithTheLast) {
  {
    OdbcConnection first, second;
    ASSERT_TRUE(first.Open("", false, false, "ODBC;DSN=x", false));
    ASSERT_TRUE(second.Open("", false, false, "ODBC;DSN=y", false));
    EXPECT_EQ(CallsStartingWith("SQLAllocHandle ENV").size(), 1u);
    EXPECT_EQ(CallsStartingWith("SQLSetEnvAttr ODBC_VERSION=").front(),
              "SQLSetEnvAttr ODBC_VERSION=" + std::to_string(SQL_OV_ODBC2));
    first.Close();
    EXPECT_TRUE(CallsStartingWith("SQLFreeHandle ENV").empty());
  }
  EXPECT_EQ(CallsStartingWith("SQLFreeHandle ENV").size(), 1u);
}

// Close closes every record set of the connection, so both statement handles are freed before
// SQLDisconnect appears in the log.
TEST_F(Connection, ClosingClosesItsRecordSetsBeforeDisconnecting) {
  OdbcConnection connection;
  ASSERT_TRUE(connection.Open("", false, false, "ODBC;DSN=x", false));
  TestSet first(&connection), second(&connection);
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(second.Open());
  connection.Close();
  EXPECT_FALSE(first.IsOpen());
  EXPECT_FALSE(second.IsOpen());
  const auto& log = calls();
  const auto disconnect = std::find(log.begin(), log.end(), "SQLDisconnect");
  EXPECT_EQ(std::count(log.begin(), disconnect, "SQLFreeHandle STMT"), 2);
}

// Each statement open asks for a 15-second query time-out. Once the driver refuses, the first
// reopen's request (the third) is refused and the second reopen does not ask; the refusal fails
// neither open.
TEST_F(Connection, QueryTimeOutRefusedOnceIsNeverAskedAgain) {
  OdbcConnection connection;
  ASSERT_TRUE(connection.Open("", false, false, "ODBC;DSN=x", false));
  TestSet first(&connection), second(&connection);
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(second.Open());
  EXPECT_EQ(CallsStartingWith("SQLSetStmtAttr QUERY_TIMEOUT=15").size(), 2u);

  script().queryTimeout = SQL_ERROR;
  first.Close();
  second.Close();
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(second.Open()) << "a refused time-out is no failure";
  EXPECT_EQ(CallsStartingWith("SQLSetStmtAttr QUERY_TIMEOUT=15").size(), 3u);
}

}  // namespace
