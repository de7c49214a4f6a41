#pragma once
// A stand-in for the ODBC driver manager, linked into the unit tests in place
// of libodbc (the catalogue library leaves the choice to whoever links it). It
// defines the SQL* functions the catalogue store calls, behaves like a
// well-mannered driver by default and lets each test script the answers that
// real drivers give only on bad days: a cancelled connect, low conformance, no
// keyset-driven cursors, S1C00 at prepare, SQL_STILL_EXECUTING, 01S01 in a
// row. Every call is logged, so tests can check what reached the "driver".
// A link-time substitute was chosen over a test driver loaded by unixODBC
// because the failure paths are then scripted in-process, per test, with no
// configuration files, and the handles it hands out can be counted for leaks.
#include <sql.h>
#include <sqlext.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace odbc_double {

struct Diagnostic {
  std::string state;
  long native = 0;
  std::string message;
};

// The answer to one call, with the diagnostic records SQLError then hands out.
struct Answer {
  SQLRETURN rc = SQL_SUCCESS;
  std::vector<Diagnostic> diagnostics;
};

using Value = std::optional<std::string>;  // nullopt is NULL
using Row = std::vector<Value>;

struct Script {
  Answer connect;                  // SQLDriverConnect, once `firstConnects` is used up
  std::deque<Answer> firstConnects;  // one answer per SQLDriverConnect, in turn, before `connect`
  std::string connectOut = "DSN=DBTorvane;UID=tesmer";
  SQLSMALLINT apiConformance = SQL_OAC_LEVEL1;
  SQLSMALLINT sqlConformance = SQL_OSC_CORE;
  std::string readOnly = "N";
  std::string quoteChar = "\"";
  bool extendedFetch = true;
  std::string odbcVersion = "03.52.0000";
  SQLUINTEGER scrollOptions = SQL_SO_FORWARD_ONLY | SQL_SO_KEYSET_DRIVEN | SQL_SO_STATIC;
  SQLUINTEGER scrollConcurrency = SQL_SCCO_READ_ONLY | SQL_SCCO_OPT_ROWVER;

  SQLRETURN queryTimeout = SQL_SUCCESS;  // SQLSetStmtAttr(SQL_ATTR_QUERY_TIMEOUT)
  std::deque<Answer> prepare;            // one answer per SQLPrepare; success once used up
  Answer execute;                        // every SQLExecute
  std::optional<SQLULEN> executeConcurrency;  // concurrency the "driver" substitutes at execute
  // SQLPrepare, SQLExecute, SQLNumResultCols, SQLDescribeCol and SQLExtendedFetch
  // first answer SQL_STILL_EXECUTING this many times.
  int stillExecuting = 0;

  std::vector<std::string> columns = {"c1", "c2", "c3", "c4"};
  // The result of an executed statement, given its text and the parameter texts.
  std::function<std::vector<Row>(const std::string& sql, const std::vector<std::string>& params)> rows =
      [](const std::string&, const std::vector<std::string>&) { return std::vector<Row>{}; };
  std::map<std::size_t, Answer> fetchAnswers;  // by 0-based row number, after the row is filled
};

// The script of the current test (reset by Reset) and the log of calls, one
// text per call such as "SQLPrepare SELECT ..." or "SQLSetStmtAttr CONCURRENCY=3".
Script& script();
const std::vector<std::string>& calls();
// The logged calls that start with `prefix`.
std::vector<std::string> CallsStartingWith(const std::string& prefix);

// Fresh script and log; the handles still allocated stay counted.
void Reset();
// Handles (environment, connection, statement) allocated and not yet freed.
int LiveHandles();

}  // namespace odbc_double
