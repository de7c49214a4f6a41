// Record sets over the ODBC stand-in: cursor set-up, composing, binding,
// fetching, requerying, and what every failure leaves behind.
#include <gtest/gtest.h>

#include "catalogue/database_failure.h"
#include "catalogue/descripcion_productos_set.h"
#include "catalogue/odbc_connection.h"
#include "tests/catalogue/failure_code.h"
#include "tests/catalogue/with_odbc_double.h"
#include "tests/support/case_name.h"

namespace {

using odbc_double::CallsStartingWith;
using odbc_double::Row;
using odbc_double::script;

// Installs a row source that ignores the statement text and the parameters and answers the same
// rows, copied into the lambda, so every execute in the test returns them even when WHERE or the
// parameter changes.
void ReturnRows(std::vector<Row> rows) {
  script().rows = [rows](const std::string&, const std::vector<std::string>&) { return rows; };
}

// Lists, in call order, the text after '=' of each concurrency attribute set on a statement; the
// tests compare it with std::to_string of SQL_CONCUR_* constants, so it reads as the sequence of
// concurrencies the set tried.
std::vector<std::string> ConcurrenciesSet() {
  std::vector<std::string> values;
  for (const auto& call : CallsStartingWith("SQLSetStmtAttr CONCURRENCY="))
    values.push_back(call.substr(call.find('=') + 1));
  return values;
}

// Adds nothing to WithOdbcDouble: each test starts from a fresh script and must end with no handle
// still allocated.
class RecordSetTest : public WithOdbcDouble {};

// Bracketed field and table names come out in the driver's quote character, while the ORDER BY
// text is passed on as written; the two spaces before FROM come from composition.
TEST_F(RecordSetTest, ComposesTheDescriptionStatementWithTheDriversQuote) {
  DescripcionProductosSet set;
  set.m_strOrderBy = "FotoP DESC, Nombre";
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(CallsStartingWith("SQLPrepare ").back(),
            "SQLPrepare SELECT \"Codigo\",\"Nombre\",\"DescripcionCorta\",\"Marca\",\"FotoG\","
            "\"FotoP\",\"Costo\",\"PVP\",\"IVA\",\"Descuento\",\"Oferta\",\"PlazoEntrega\",\"Stock\","
            "\"Ponderacion\"  FROM \"DescripcionProductos\" ORDER BY FotoP DESC, Nombre");
  EXPECT_EQ(CallsStartingWith("SQLDriverConnect ").back(), "SQLDriverConnect DSN=DBTorvane");
}

// With no quote character, each bracket becomes a space: "SELECT [A],[B]  FROM [T]" turns into
// "SELECT  A , B   FROM  T ", as in the NoQuoteCharacter quoting case.
TEST_F(RecordSetTest, DriverWithoutQuoteCharacterGetsSpaces) {
  script().quoteChar = "";
  TestSet set;
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(CallsStartingWith("SQLPrepare ").back(), "SQLPrepare SELECT  A , B   FROM  T ");
}

// The cursor type must reach the statement before SQLPrepare; with nothing refused, exactly one
// concurrency is set, and it is row versioning.
TEST_F(RecordSetTest, KeysetCursorIsSetBeforePrepare) {
  TestSet set;
  ASSERT_TRUE(set.Open());
  const auto& log = odbc_double::calls();
  const auto cursor = std::find(log.begin(), log.end(),
                                "SQLSetStmtAttr CURSOR_TYPE=" + std::to_string(SQL_CURSOR_KEYSET_DRIVEN));
  const auto prepare = std::find_if(log.begin(), log.end(),
                                    [](const std::string& c) { return c.rfind("SQLPrepare", 0) == 0; });
  ASSERT_NE(cursor, log.end());
  // Iterators into one log vector compare by position, so this checks that the cursor call comes
  // earlier than the first prepare.
  EXPECT_LT(cursor, prepare);
  EXPECT_EQ(ConcurrenciesSet(), std::vector<std::string>{std::to_string(SQL_CONCUR_ROWVER)});
}

// Failures after the statement was obtained close the set; the connection the
// set made stays for its next open and goes when the set is destroyed.
struct OpenFailureCase {
  // Used by PrintTo, and so by CaseName, to title each instantiated case.
  const char* name;
  // Scripts the failure before the set is built, because the set reads the script as it opens.
  std::function<void()> arrange;
  // What FailureCode reports: one of the set's own codes, or the driver's return code passed
  // through.
  int code;
};
// Makes gtest print a case by its name instead of dumping its bytes.
void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.name; }

class OpenFailure : public WithOdbcDouble, public ::testing::WithParamInterface<OpenFailureCase> {};

// Whatever fails, the set is left closed, reports both at end and before first (as for an empty
// result) and has released its statement exactly once; the missing SQLDisconnect shows the
// connection outlives the failure, so the fixture's handle check passes only because the set is
// destroyed when the body ends.
TEST_P(OpenFailure, RaisesAndLeavesTheSetClosed) {
  GetParam().arrange();
  TestSet set;
  EXPECT_EQ(FailureCode([&] { set.Open(); }), GetParam().code);
  EXPECT_FALSE(set.IsOpen());
  EXPECT_TRUE(set.IsAtEnd());
  EXPECT_TRUE(set.IsBeforeFirst());
  EXPECT_EQ(CallsStartingWith("SQLFreeHandle STMT").size(), 1u);
  EXPECT_TRUE(CallsStartingWith("SQLDisconnect").empty());
}

// A driver offering no keyset cursor gives 1012 and one reporting version 01 gives 1018; refused
// prepares and executes pass SQL_ERROR through. A first-row value of 256 bytes gives 1021, while
// ValuesAsStored shows 255 bytes still fit.
INSTANTIATE_TEST_SUITE_P(
    RecordSets, OpenFailure,
    ::testing::Values(
        OpenFailureCase{"NoKeysetCursor",
                        [] { script().scrollOptions = SQL_SO_FORWARD_ONLY | SQL_SO_STATIC; }, 1012},
        OpenFailureCase{"OdbcVersionOne", [] { script().odbcVersion = "01.00.0000"; }, 1018},
        OpenFailureCase{"PrepareRefused",
                        [] { script().prepare = {{SQL_ERROR, {{"42S02", 7, "no table"}}}}; }, SQL_ERROR},
        OpenFailureCase{"ExecuteRefused", [] { script().execute = {SQL_ERROR, {{"08S01", 0, "gone"}}}; },
                        SQL_ERROR},
        OpenFailureCase{"FirstRowTooLong", [] { ReturnRows({{std::string(256, 'x'), "b"}}); }, 1021}),
    CaseName());

// Unlike the failures above, a refused connect frees the connection and its environment at once,
// so the second open must allocate a new connection handle: two SQLAllocHandle DBC calls in all.
TEST_F(RecordSetTest, FailedConnectDestroysTheSetsConnectionAndTheNextOpenMakesANewOne) {
  script().connect = {SQL_ERROR, {{"08001", 0, "[psqlODBC] could not connect"}}};
  TestSet set;
  EXPECT_EQ(FailureCode([&] { set.Open(); }), SQL_ERROR);
  EXPECT_FALSE(set.IsOpen());
  EXPECT_EQ(odbc_double::LiveHandles(), 0) << "connection and environment gone with the failure";

  // An empty answer is the scripted success, as kAccepted is in the search tests.
  script().connect = {};
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(CallsStartingWith("SQLAllocHandle DBC").size(), 2u);
}

// A connection handed in by the caller is not destroyed on failure; the second open reuses that
// object.
TEST_F(RecordSetTest, FailedConnectKeepsACallersConnectionForTheNextOpen) {
  script().connect = {SQL_ERROR, {{"08001", 0, "[psqlODBC] could not connect"}}};
  OdbcConnection connection;
  TestSet set(&connection);
  EXPECT_EQ(FailureCode([&] { set.Open(); }), SQL_ERROR);

  script().connect = {};
  ASSERT_TRUE(set.Open());
  EXPECT_TRUE(connection.IsOpen()) << "the set opened the caller's connection, not one of its own";
}

// The search goes on after an open that answered false; its lookups then
// requery a set without a statement, which opens it again.
TEST_F(RecordSetTest, CancelledConnectAnswersFalseAndRequeryTriesAgain) {
  // SQL_NO_DATA from the connect is a cancel: Open answers false and does not raise.
  script().connect = {SQL_NO_DATA, {}};
  TestSet set;
  set.m_withParam = true;
  EXPECT_FALSE(set.Open());
  EXPECT_FALSE(set.IsOpen());
  set.m_strWhere = "A = ?";
  // Each requery finds no statement, opens again and is cancelled again, so the set stays closed
  // and no failure is raised.
  for (const char* code : {"x", "y"}) {
    set.Param = code;
    EXPECT_FALSE(set.Requery()) << code;
    EXPECT_FALSE(set.IsOpen());
  }
  // One connect for the Open and one for each of the two requeries.
  EXPECT_EQ(CallsStartingWith("SQLDriverConnect ").size(), 3u);

  script().connect = {};
  // With the connect accepted, the same Requery call opens the set.
  ASSERT_TRUE(set.Requery());
  EXPECT_TRUE(set.IsOpen());
}

struct ConcurrencyCase {
  const char* name;
  // Bitmask of SQL_SCCO_* concurrencies the driver reports for its scrollable cursors.
  SQLUINTEGER offered;
  // The driver's answer to whether the data source is read-only, "Y" or "N".
  std::string readOnlyAnswer;
  int refusals;  // prepares answered S1C00 before one succeeds
  // Concurrencies the set is expected to set, in order, as ConcurrenciesSet lists them.
  std::vector<SQLULEN> expected;
  // False when the last prepare is refused too and the open must raise.
  bool opens;
};
void PrintTo(const ConcurrencyCase& c, std::ostream* os) { *os << c.name; }

class Concurrency : public WithOdbcDouble, public ::testing::WithParamInterface<ConcurrencyCase> {};

// Each S1C00 refusal makes the set choose the next lower concurrency the driver offers and prepare
// again; read-only is last, and a refusal there is raised, not retried.
TEST_P(Concurrency, RefusedAtPrepareIsLoweredAndPreparedAgain) {
  const auto& c = GetParam();
  script().scrollConcurrency = c.offered;
  script().readOnly = c.readOnlyAnswer;
  // The answers are queued, so the first c.refusals prepares fail and the one after them succeeds.
  for (int i = 0; i < c.refusals; ++i)
    script().prepare.push_back({SQL_ERROR, {{"S1C00", 0, "Driver not capable"}}});
  TestSet set;
  if (c.opens) {
    EXPECT_TRUE(set.Open());
  } else {
    EXPECT_EQ(FailureCode([&] { set.Open(); }), SQL_ERROR);
    EXPECT_FALSE(set.IsOpen());
  }
  std::vector<std::string> expected;
  for (SQLULEN v : c.expected) expected.push_back(std::to_string(v));
  EXPECT_EQ(ConcurrenciesSet(), expected);
}

// With row versions and locks offered and two refusals, the set tries ROWVER, then LOCK, then
// READ_ONLY and opens; with a third refusal it raises after READ_ONLY. Values alone skip LOCK
// because it is not offered, and a read-only data source starts at READ_ONLY whatever is offered.
INSTANTIATE_TEST_SUITE_P(
    RecordSets, Concurrency,
    ::testing::Values(
        ConcurrencyCase{"RowVersionsToLock", SQL_SCCO_OPT_ROWVER | SQL_SCCO_LOCK, "N", 1,
                        {SQL_CONCUR_ROWVER, SQL_CONCUR_LOCK}, true},
        ConcurrencyCase{"ValuesToReadOnly", SQL_SCCO_OPT_VALUES, "N", 1,
                        {SQL_CONCUR_VALUES, SQL_CONCUR_READ_ONLY}, true},
        ConcurrencyCase{"LockToReadOnly", SQL_SCCO_OPT_ROWVER | SQL_SCCO_LOCK, "N", 2,
                        {SQL_CONCUR_ROWVER, SQL_CONCUR_LOCK, SQL_CONCUR_READ_ONLY}, true},
        ConcurrencyCase{"RefusedAtReadOnlyRaises", SQL_SCCO_OPT_ROWVER | SQL_SCCO_LOCK, "N", 3,
                        {SQL_CONCUR_ROWVER, SQL_CONCUR_LOCK, SQL_CONCUR_READ_ONLY}, false},
        ConcurrencyCase{"NothingOfferedIsReadOnly", SQL_SCCO_READ_ONLY, "N", 0,
                        {SQL_CONCUR_READ_ONLY}, true},
        ConcurrencyCase{"ReadOnlyDataSource", SQL_SCCO_OPT_ROWVER, "Y", 0, {SQL_CONCUR_READ_ONLY}, true}),
    CaseName());

// Only S1C00 leads to a lower concurrency; any other SQLSTATE, here 42601, raises after the single
// prepare.
TEST_F(RecordSetTest, OtherPrepareFailureIsNotRetried) {
  script().prepare = {{SQL_ERROR, {{"42601", 0, "syntax error"}}}};
  TestSet set;
  EXPECT_EQ(FailureCode([&] { set.Open(); }), SQL_ERROR);
  EXPECT_EQ(CallsStartingWith("SQLPrepare ").size(), 1u);
}

// The driver may swap the cursor at execute and say so with 01S02; the set accepts it, reads the
// concurrency back once and fetches the first row as usual.
TEST_F(RecordSetTest, SubstitutedCursorAtExecuteIsAccepted) {
  script().execute = {SQL_SUCCESS_WITH_INFO, {{"01S02", 0, "Cursor type changed"}}};
  script().executeConcurrency = SQL_CONCUR_READ_ONLY;
  ReturnRows({{"a", "b"}});
  TestSet set;
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(set.A, "a");
  EXPECT_EQ(CallsStartingWith("SQLGetStmtAttr CONCURRENCY").size(), 1u);
}

// Every call answers SQL_STILL_EXECUTING twice before it succeeds, so each is made three times
// with the same text; two fetches, the open's and MoveNext's, make six SQLExtendedFetch calls.
TEST_F(RecordSetTest, StillExecutingCallsAreRepeatedUnchanged) {
  script().stillExecuting = 2;
  ReturnRows({{"a1", "b1"}, {"a2", "b2"}});
  TestSet set;
  ASSERT_TRUE(set.Open());
  set.MoveNext();
  EXPECT_EQ(set.A, "a2");
  const auto prepares = CallsStartingWith("SQLPrepare ");
  ASSERT_EQ(prepares.size(), 3u);
  EXPECT_EQ(prepares[0], prepares[2]);
  EXPECT_EQ(CallsStartingWith("SQLExecute").size(), 3u);
  EXPECT_EQ(CallsStartingWith("SQLNumResultCols").size(), 3u);
  EXPECT_EQ(CallsStartingWith("SQLDescribeCol 2").size(), 3u);
  EXPECT_EQ(CallsStartingWith("SQLExtendedFetch").size(), 6u);
}

// Moving past the last row sets at end but not before first and leaves the fields alone; a further
// MoveNext raises 1016 yet keeps the set open, and MoveToFirst brings back row one.
TEST_F(RecordSetTest, WalkPastTheEndAndBackToTheFirstRow) {
  ReturnRows({{"a1", "b1"}, {"a2", "b2"}});
  TestSet set;
  ASSERT_TRUE(set.Open());
  EXPECT_FALSE(set.IsAtEnd());
  EXPECT_FALSE(set.IsBeforeFirst());
  EXPECT_EQ(set.A + set.B, "a1b1");
  set.MoveNext();
  EXPECT_EQ(set.A + set.B, "a2b2");
  set.MoveNext();
  EXPECT_TRUE(set.IsAtEnd());
  EXPECT_FALSE(set.IsBeforeFirst());
  EXPECT_EQ(set.A + set.B, "a2b2") << "fields keep the last row";
  EXPECT_EQ(FailureCode([&] { set.MoveNext(); }), 1016);
  EXPECT_TRUE(set.IsOpen());
  set.MoveToFirst();
  EXPECT_FALSE(set.IsAtEnd());
  EXPECT_EQ(set.A, "a1");
}

// With no row, nothing is fetched, so fields set before the open keep their values, and both moves
// raise 1016.
TEST_F(RecordSetTest, EmptyResultKeepsTheFieldsAndRefusesEveryFetch) {
  TestSet set;
  set.A = "kept";
  ASSERT_TRUE(set.Open());
  EXPECT_TRUE(set.IsAtEnd());
  EXPECT_TRUE(set.IsBeforeFirst());
  EXPECT_EQ(set.A, "kept");
  EXPECT_EQ(FailureCode([&] { set.MoveNext(); }), 1016);
  EXPECT_EQ(FailureCode([&] { set.MoveToFirst(); }), 1016);
}

// Without extended fetch, forward moves still work, but going back to the first row raises 1002.
TEST_F(RecordSetTest, DriverWithoutExtendedFetchMovesForwardOnly) {
  script().extendedFetch = false;
  ReturnRows({{"a1", "b1"}, {"a2", "b2"}});
  TestSet set;
  ASSERT_TRUE(set.Open());
  set.MoveNext();
  EXPECT_EQ(set.A, "a2");
  EXPECT_EQ(FailureCode([&] { set.MoveToFirst(); }), 1002);
}

// A NULL overwrites the field with an empty string; blanks are not trimmed, a 255-byte value fits
// whole, and bytes above 0x7F pass through unchanged.
TEST_F(RecordSetTest, ValuesAsStored) {
  const std::string longest(255, 'v');
  ReturnRows({{std::nullopt, "pad  "}, {longest, "\xF3\xD1"}});
  TestSet set;
  set.A = "before";
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(set.A, "") << "NULL reads empty";
  EXPECT_EQ(set.B, "pad  ") << "trailing blanks kept";
  set.MoveNext();
  EXPECT_EQ(set.A, longest);
  EXPECT_EQ(set.B, "\xF3\xD1");
}

// The 300-byte value raises 1021 as at the open, but a fetch failure leaves the set open and each
// later MoveNext still moves on, ending on a4 with nothing raised.
TEST_F(RecordSetTest, FetchFailuresRaiseAndKeepTheSetOpen) {
  ReturnRows({{"a1", "b1"}, {std::string(300, 'x'), "b2"}, {"a3", "b3"}, {"a4", "b4"}});
  script().fetchAnswers[2] = {SQL_SUCCESS_WITH_INFO, {{"01S01", 0, "Error in row"}}};
  script().fetchAnswers[3] = {SQL_SUCCESS_WITH_INFO, {{"01S02", 0, "Option value changed"}}};
  TestSet set;
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(FailureCode([&] { set.MoveNext(); }), 1021);
  EXPECT_TRUE(set.IsOpen());
  EXPECT_EQ(FailureCode([&] { set.MoveNext(); }), 1022);
  EXPECT_EQ(FailureCode([&] { set.MoveNext(); }), 0) << "other information is ignored";
  EXPECT_EQ(set.A, "a4");
}

// Only one result column is bound, so B is never written and keeps its earlier text.
TEST_F(RecordSetTest, ResultWithFewerColumnsLeavesTheLastFieldsAlone) {
  script().columns = {"only"};
  ReturnRows({{"a1"}, {"a2"}});
  TestSet set;
  set.B = "kept";
  ASSERT_TRUE(set.Open());
  set.MoveNext();
  EXPECT_EQ(set.A, "a2");
  EXPECT_EQ(set.B, "kept");
  EXPECT_EQ(CallsStartingWith("SQLBindCol").size(), 1u);
}

// Changing only the parameter re-executes the prepared statement: one prepare and one parameter
// bind for three executes, with the cursor closed before each of the two re-executes. Changing the
// WHERE text prepares again on the same connection.
TEST_F(RecordSetTest, RequeryWithOnlyTheParameterChangedExecutesAgain) {
  script().rows = [](const std::string& sql, const std::vector<std::string>& params) {
    // Rows come back only for a statement with WHERE and a parameter, so a set that lost either
    // reads as empty.
    if (sql.find("WHERE") == std::string::npos || params.empty()) return std::vector<Row>{};
    if (params[0] == "x") return std::vector<Row>{{"x1", "b"}};
    if (params[0] == "y") return std::vector<Row>{{"y1", "b"}, {"y2", "b"}};
    return std::vector<Row>{};
  };
  TestSet set;
  set.m_withParam = true;
  set.m_strWhere = "A = ?";
  set.Param = "x";
  ASSERT_TRUE(set.Open());
  EXPECT_EQ(set.A, "x1");

  set.Param = "y";
  ASSERT_TRUE(set.Requery());
  EXPECT_EQ(set.A, "y1");
  set.MoveNext();
  EXPECT_EQ(set.A, "y2");

  // No row matches "nothing": the set reads as empty while the fields keep the row fetched before.
  set.Param = "nothing";
  ASSERT_TRUE(set.Requery());
  EXPECT_TRUE(set.IsAtEnd());
  EXPECT_TRUE(set.IsBeforeFirst());
  EXPECT_EQ(set.A, "y2") << "fields keep the row read before";

  EXPECT_EQ(CallsStartingWith("SQLPrepare ").size(), 1u);
  EXPECT_EQ(CallsStartingWith("SQLBindParameter 1").size(), 1u);
  EXPECT_EQ(CallsStartingWith("SQLExecute").size(), 3u);
  EXPECT_EQ(CallsStartingWith("SQLFreeStmt CLOSE").size(), 2u);

  // Only a change of text, not of the parameter, forces the new prepare checked below.
  set.m_strWhere = "B = ?";
  set.Param = "y";
  ASSERT_TRUE(set.Requery());
  EXPECT_EQ(set.A, "y1");
  EXPECT_EQ(CallsStartingWith("SQLPrepare ").back(), "SQLPrepare SELECT \"A\",\"B\"  FROM \"T\" WHERE B = ?");
  EXPECT_EQ(CallsStartingWith("SQLAllocHandle DBC").size(), 1u) << "the set keeps its connection";
}

// Unlike a failed fetch, a failed execute during a requery closes the set.
TEST_F(RecordSetTest, FailedRequeryClosesTheSet) {
  TestSet set;
  ASSERT_TRUE(set.Open());
  script().execute = {SQL_ERROR, {{"08S01", 0, "connection lost"}}};
  EXPECT_EQ(FailureCode([&] { set.Requery(); }), SQL_ERROR);
  EXPECT_FALSE(set.IsOpen());
}

// A parameter binds into a field of 255 bytes: 255 'p's pass, but 256 raise 1021 and close the
// set; the value is not truncated.
TEST_F(RecordSetTest, ParameterLongerThanItsFieldIsRefusedNotCut) {
  TestSet set;
  set.m_withParam = true;
  set.Param = std::string(255, 'p');
  ASSERT_TRUE(set.Open());
  set.Param = std::string(256, 'p');
  EXPECT_EQ(FailureCode([&] { set.Requery(); }), 1021);
  EXPECT_FALSE(set.IsOpen());
}

}  // namespace
