/*
 * Implements, with C linkage, the ODBC calls the catalogue code makes, keeping all state in one
 * process-wide State: the handles it owns keyed by the value handed out, the Script of answers set
 * by tests, and a text log of calls. Calls are logged before their handle is checked, except
 * SQLError and allocations of unknown kinds, and most then find their handle through As. Scripted
 * Answers replace a handle's diagnostics, which SQLError hands out one at a time. SQLExecute fills
 * a statement with the rows the script's rows function returns, and SQLExtendedFetch copies one
 * row at a time into the buffers SQLBindCol recorded.
 */
#include "tests/catalogue/odbc_double.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace odbc_double {
namespace {

// Common base, so As can find any live handle and cast it to its kind; type is checked by
// SQLFreeHandle.
struct Handle {
  explicit Handle(SQLSMALLINT type) : type(type) {}
  virtual ~Handle() = default;
  SQLSMALLINT type;
  std::deque<Diagnostic> diagnostics;  // handed out by SQLError, cleared by the next call
};

struct Environment : Handle {
  Environment() : Handle(SQL_HANDLE_ENV) {}
};

struct Connection : Handle {
  Connection() : Handle(SQL_HANDLE_DBC) {}
  // Set by a successful SQLDriverConnect and cleared by SQLDisconnect; statements can only be
  // allocated while it is set.
  bool connected = false;
};

// Where SQLBindCol asked a column to go: the buffer, its size in bytes with the terminating zero,
// and where the length or SQL_NULL_DATA is written.
struct BoundColumn {
  char* buffer;
  SQLLEN length;
  SQLLEN* indicator;
};

struct Statement : Handle {
  Statement() : Handle(SQL_HANDLE_STMT) {}
  std::string sql;
  std::map<SQLUSMALLINT, const char*> parameters;  // bound text buffers by number
  std::map<SQLUSMALLINT, BoundColumn> columns;
  std::vector<Row> rows;
  long position = -1;  // the row last fetched
  SQLULEN concurrency = SQL_CONCUR_READ_ONLY;
  std::map<std::string, int> stillExecuting;  // per function: answers left before it runs
};

struct State {
  Script script;
  std::vector<std::string> calls;
  std::map<void*, std::unique_ptr<Handle>> live;
};

State& state() {
  static State s;
  return s;
}

void Log(std::string text) { state().calls.push_back(std::move(text)); }

// The live handle at this address if it is of kind T, otherwise null; As<Handle> accepts any kind.
template <class T>
T* As(SQLHANDLE handle) {
  auto it = state().live.find(handle);
  return it == state().live.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

// Replaces the handle's diagnostics with the answer's, dropping records left from earlier calls,
// and returns the answer's code.
SQLRETURN Answering(Handle& handle, const Answer& answer) {
  handle.diagnostics.assign(answer.diagnostics.begin(), answer.diagnostics.end());
  return answer.rc;
}

// True while `function` should still answer SQL_STILL_EXECUTING on `statement`.
bool StillExecuting(Statement& statement, const std::string& function) {
  // The first call seeds the count from the script. With a count of 2 the function answers still
  // executing twice and runs on the third call; the erased entry lets the next operation count
  // again.
  auto [it, fresh] = statement.stillExecuting.try_emplace(function, state().script.stillExecuting);
  if (it->second > 0) {
    --it->second;
    return true;
  }
  statement.stillExecuting.erase(it);
  return false;
}

// The full text length is always reported. The buffer gets at most size minus one bytes and a
// zero, so "abcdef" into 4 bytes gives "abc" with length 6.
void CopyText(const std::string& text, SQLPOINTER buffer, SQLSMALLINT size, SQLSMALLINT* length) {
  if (length) *length = static_cast<SQLSMALLINT>(text.size());
  if (buffer && size > 0) {
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    static_cast<char*>(buffer)[n] = '\0';
  }
}

const char* AttributeName(SQLINTEGER attribute) {
  switch (attribute) {
    case SQL_ATTR_QUERY_TIMEOUT: return "QUERY_TIMEOUT";
    case SQL_ATTR_CURSOR_TYPE: return "CURSOR_TYPE";
    case SQL_ATTR_CONCURRENCY: return "CONCURRENCY";
    case SQL_ATTR_LOGIN_TIMEOUT: return "LOGIN_TIMEOUT";
    case SQL_ATTR_ACCESS_MODE: return "ACCESS_MODE";
    case SQL_ATTR_ODBC_CURSORS: return "ODBC_CURSORS";
    case SQL_ATTR_ODBC_VERSION: return "ODBC_VERSION";
    default: return "OTHER";
  }
}

// ODBC passes integer attribute values in the pointer itself, so that number is logged after the
// attribute's name.
std::string WithValue(SQLINTEGER attribute, SQLPOINTER value) {
  return std::string(AttributeName(attribute)) + "=" +
         std::to_string(reinterpret_cast<SQLULEN>(value));
}

}  // namespace

Script& script() { return state().script; }

const std::vector<std::string>& calls() { return state().calls; }

std::vector<std::string> CallsStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& call : state().calls) {
    if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
  }
  return out;
}

// Clears the script and the log only; live handles stay, so one left by an earlier test still
// counts.
void Reset() {
  state().script = Script{};
  state().calls.clear();
}

int LiveHandles() { return static_cast<int>(state().live.size()); }

}  // namespace odbc_double

using namespace odbc_double;

extern "C" {

// A connection needs a live environment and a statement needs a connected connection. Otherwise
// the answer is SQL_INVALID_HANDLE and output is left untouched.
SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output) {
  std::unique_ptr<Handle> handle;
  switch (type) {
    case SQL_HANDLE_ENV:
      Log("SQLAllocHandle ENV");
      handle = std::make_unique<Environment>();
      break;
    case SQL_HANDLE_DBC:
      Log("SQLAllocHandle DBC");
      if (!As<Environment>(input)) return SQL_INVALID_HANDLE;
      handle = std::make_unique<Connection>();
      break;
    case SQL_HANDLE_STMT: {
      Log("SQLAllocHandle STMT");
      auto* connection = As<Connection>(input);
      if (!connection || !connection->connected) return SQL_INVALID_HANDLE;
      handle = std::make_unique<Statement>();
      break;
    }
    default:
      return SQL_ERROR;
  }
  *output = handle.get();
  state().live.emplace(handle.get(), std::move(handle));
  return SQL_SUCCESS;
}

// Freeing requires the handle's own kind, and freeing a connection leaves its statements live.
SQLRETURN SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle) {
  static const char* names[] = {"", "ENV", "DBC", "STMT"};
  Log(std::string("SQLFreeHandle ") + (type >= 1 && type <= 3 ? names[type] : "?"));
  auto it = state().live.find(handle);
  if (it == state().live.end() || it->second->type != type) return SQL_INVALID_HANDLE;
  state().live.erase(it);
  return SQL_SUCCESS;
}

SQLRETURN SQLSetEnvAttr(SQLHENV henv, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER) {
  Log("SQLSetEnvAttr " + WithValue(attribute, value));
  return As<Environment>(henv) ? SQL_SUCCESS : SQL_INVALID_HANDLE;
}

SQLRETURN SQLSetConnectAttr(SQLHDBC hdbc, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER) {
  Log("SQLSetConnectAttr " + WithValue(attribute, value));
  return As<Connection>(hdbc) ? SQL_SUCCESS : SQL_INVALID_HANDLE;
}

// Notes any completion mode other than SQL_DRIVER_COMPLETE. Answers queued in firstConnects are
// used one per call until the queue is empty, then script().connect for every call.
SQLRETURN SQLDriverConnect(SQLHDBC hdbc, SQLHWND, SQLCHAR* in, SQLSMALLINT inLength, SQLCHAR* out,
                           SQLSMALLINT outSize, SQLSMALLINT* outLength, SQLUSMALLINT completion) {
  const char* text = reinterpret_cast<const char*>(in);
  Log("SQLDriverConnect " + (inLength == SQL_NTS ? std::string(text) : std::string(text, inLength)) +
      (completion == SQL_DRIVER_COMPLETE ? "" : " (completion?)"));
  auto* connection = As<Connection>(hdbc);
  if (!connection) return SQL_INVALID_HANDLE;
  Answer answer = script().connect;
  if (!script().firstConnects.empty()) {
    answer = script().firstConnects.front();
    script().firstConnects.pop_front();
  }
  const SQLRETURN rc = Answering(*connection, answer);
  // Only on success is the connection marked connected and connectOut written as the completed
  // connect string.
  if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
    connection->connected = true;
    CopyText(script().connectOut, out, outSize, outLength);
  }
  return rc;
}

SQLRETURN SQLDisconnect(SQLHDBC hdbc) {
  Log("SQLDisconnect");
  auto* connection = As<Connection>(hdbc);
  if (!connection) return SQL_INVALID_HANDLE;
  connection->connected = false;
  return SQL_SUCCESS;
}

// Numeric answers are written as the type of that info; text answers go through CopyText; any
// other info answers SQL_ERROR.
SQLRETURN SQLGetInfo(SQLHDBC hdbc, SQLUSMALLINT info, SQLPOINTER value, SQLSMALLINT size,
                     SQLSMALLINT* length) {
  Log("SQLGetInfo " + std::to_string(info));
  if (!As<Connection>(hdbc)) return SQL_INVALID_HANDLE;
  const Script& s = script();
  switch (info) {
    case SQL_ODBC_API_CONFORMANCE: *static_cast<SQLSMALLINT*>(value) = s.apiConformance; break;
    case SQL_ODBC_SQL_CONFORMANCE: *static_cast<SQLSMALLINT*>(value) = s.sqlConformance; break;
    case SQL_SCROLL_OPTIONS: *static_cast<SQLUINTEGER*>(value) = s.scrollOptions; break;
    case SQL_SCROLL_CONCURRENCY: *static_cast<SQLUINTEGER*>(value) = s.scrollConcurrency; break;
    case SQL_DATA_SOURCE_READ_ONLY: CopyText(s.readOnly, value, size, length); break;
    case SQL_IDENTIFIER_QUOTE_CHAR: CopyText(s.quoteChar, value, size, length); break;
    case SQL_ODBC_VER: CopyText(s.odbcVersion, value, size, length); break;
    default: return SQL_ERROR;
  }
  return SQL_SUCCESS;
}

SQLRETURN SQLGetFunctions(SQLHDBC hdbc, SQLUSMALLINT function, SQLUSMALLINT* supported) {
  Log("SQLGetFunctions " + std::to_string(function));
  if (!As<Connection>(hdbc)) return SQL_INVALID_HANDLE;
  *supported = function == SQL_API_SQLEXTENDEDFETCH && script().extendedFetch ? SQL_TRUE : SQL_FALSE;
  return SQL_SUCCESS;
}

// Reads the statement's records if a statement is given, else the connection's, else the
// environment's. Each call removes the oldest record, with SQL_NO_DATA when none are left; the
// state fills 6 bytes, five characters and a zero.
SQLRETURN SQLError(SQLHENV henv, SQLHDBC hdbc, SQLHSTMT hstmt, SQLCHAR* sqlState, SQLINTEGER* native,
                   SQLCHAR* message, SQLSMALLINT size, SQLSMALLINT* length) {
  Handle* handle = hstmt ? As<Handle>(hstmt) : hdbc ? As<Handle>(hdbc) : As<Handle>(henv);
  if (!handle) return SQL_INVALID_HANDLE;
  if (handle->diagnostics.empty()) return SQL_NO_DATA;
  const Diagnostic record = handle->diagnostics.front();
  handle->diagnostics.pop_front();
  CopyText(record.state, sqlState, 6, nullptr);
  *native = static_cast<SQLINTEGER>(record.native);
  CopyText(record.message, message, size, length);
  return SQL_SUCCESS;
}

SQLRETURN SQLSetStmtAttr(SQLHSTMT hstmt, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER) {
  Log("SQLSetStmtAttr " + WithValue(attribute, value));
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  statement->diagnostics.clear();
  // The time-out answer comes from the script and sets no diagnostics, so a refusal has no record
  // to read.
  if (attribute == SQL_ATTR_QUERY_TIMEOUT) return script().queryTimeout;
  if (attribute == SQL_ATTR_CONCURRENCY) statement->concurrency = reinterpret_cast<SQLULEN>(value);
  return SQL_SUCCESS;
}

SQLRETURN SQLGetStmtAttr(SQLHSTMT hstmt, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER,
                         SQLINTEGER*) {
  Log(std::string("SQLGetStmtAttr ") + AttributeName(attribute));
  auto* statement = As<Statement>(hstmt);
  if (!statement || attribute != SQL_ATTR_CONCURRENCY) return SQL_INVALID_HANDLE;
  *static_cast<SQLULEN*>(value) = statement->concurrency;
  return SQL_SUCCESS;
}

// Logged before the still-executing check, so each retry appears in the log. Queued prepare
// answers are used one per call, then plain success.
SQLRETURN SQLPrepare(SQLHSTMT hstmt, SQLCHAR* text, SQLINTEGER textLength) {
  const char* sql = reinterpret_cast<const char*>(text);
  Log("SQLPrepare " + (textLength == SQL_NTS ? std::string(sql) : std::string(sql, textLength)));
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  if (StillExecuting(*statement, "SQLPrepare")) return SQL_STILL_EXECUTING;
  statement->diagnostics.clear();
  statement->sql = sql;
  if (script().prepare.empty()) return SQL_SUCCESS;
  const Answer answer = script().prepare.front();
  script().prepare.pop_front();
  return Answering(*statement, answer);
}

SQLRETURN SQLBindParameter(SQLHSTMT hstmt, SQLUSMALLINT number, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT,
                           SQLULEN, SQLSMALLINT, SQLPOINTER buffer, SQLLEN, SQLLEN*) {
  Log("SQLBindParameter " + std::to_string(number));
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  // Only the pointer is kept and SQLExecute reads the text through it, so the bound buffer must
  // still hold a zero-terminated value then.
  statement->parameters[number] = static_cast<const char*>(buffer);
  return SQL_SUCCESS;
}

// On success the script's rows function gets the prepared text and the parameter texts in
// parameter-number order. The cursor returns before the first row, and a scripted concurrency
// replaces the one requested.
SQLRETURN SQLExecute(SQLHSTMT hstmt) {
  Log("SQLExecute");
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  if (StillExecuting(*statement, "SQLExecute")) return SQL_STILL_EXECUTING;
  const SQLRETURN rc = Answering(*statement, script().execute);
  if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) return rc;
  std::vector<std::string> parameters;
  for (const auto& [number, buffer] : statement->parameters) parameters.emplace_back(buffer);
  statement->rows = script().rows(statement->sql, parameters);
  statement->position = -1;
  if (script().executeConcurrency) statement->concurrency = *script().executeConcurrency;
  return rc;
}

SQLRETURN SQLNumResultCols(SQLHSTMT hstmt, SQLSMALLINT* count) {
  Log("SQLNumResultCols");
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  if (StillExecuting(*statement, "SQLNumResultCols")) return SQL_STILL_EXECUTING;
  *count = static_cast<SQLSMALLINT>(script().columns.size());
  return SQL_SUCCESS;
}

SQLRETURN SQLDescribeCol(SQLHSTMT hstmt, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT size,
                         SQLSMALLINT* nameLength, SQLSMALLINT* type, SQLULEN* precision,
                         SQLSMALLINT* scale, SQLSMALLINT* nullable) {
  Log("SQLDescribeCol " + std::to_string(column));
  auto* statement = As<Statement>(hstmt);
  if (!statement || column < 1 || column > script().columns.size()) return SQL_INVALID_HANDLE;
  if (StillExecuting(*statement, "SQLDescribeCol")) return SQL_STILL_EXECUTING;
  CopyText(script().columns[column - 1], name, size, nameLength);
  *type = SQL_VARCHAR;
  *precision = 255;
  *scale = 0;
  *nullable = SQL_NULLABLE;
  return SQL_SUCCESS;
}

SQLRETURN SQLBindCol(SQLHSTMT hstmt, SQLUSMALLINT column, SQLSMALLINT, SQLPOINTER buffer, SQLLEN size,
                     SQLLEN* indicator) {
  Log("SQLBindCol " + std::to_string(column));
  auto* statement = As<Statement>(hstmt);
  if (!statement || column < 1 || column > script().columns.size()) return SQL_INVALID_HANDLE;
  statement->columns[column] = {static_cast<char*>(buffer), size, indicator};
  return SQL_SUCCESS;
}

SQLRETURN SQLExtendedFetch(SQLHSTMT hstmt, SQLUSMALLINT direction, SQLLEN, SQLULEN* rowsFetched,
                           SQLUSMALLINT* rowStatus) {
  Log(direction == SQL_FETCH_FIRST ? "SQLExtendedFetch FIRST" : "SQLExtendedFetch NEXT");
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  if (StillExecuting(*statement, "SQLExtendedFetch")) return SQL_STILL_EXECUTING;
  statement->diagnostics.clear();
  const long count = static_cast<long>(statement->rows.size());
  // FIRST goes to row 0 and NEXT moves on but stops at the row count. With 2 rows, FIRST, NEXT,
  // NEXT gives rows 0 and 1 and then SQL_NO_DATA, and every later NEXT answers the same.
  statement->position = direction == SQL_FETCH_FIRST ? 0 : std::min(statement->position + 1, count);
  *rowsFetched = 0;
  if (statement->position >= count) return SQL_NO_DATA;

  const Row& row = statement->rows[statement->position];
  bool truncated = false;
  for (auto& [number, bound] : statement->columns) {
    // Bound columns beyond the row's width keep their buffers unchanged; a null value sets only
    // the indicator.
    if (number > row.size()) continue;
    const Value& value = row[number - 1];
    if (!value) {
      *bound.indicator = SQL_NULL_DATA;
      continue;
    }
    // A 10-character value into a 6-byte buffer copies 5 characters and a zero, sets the indicator
    // to 10 and marks the row truncated.
    const std::size_t n = std::min<std::size_t>(value->size(), bound.length - 1);
    std::memcpy(bound.buffer, value->data(), n);
    bound.buffer[n] = '\0';
    *bound.indicator = static_cast<SQLLEN>(value->size());
    truncated = truncated || n < value->size();
  }
  *rowsFetched = 1;
  rowStatus[0] = SQL_ROW_SUCCESS;
  // A scripted answer for this row index takes precedence. Otherwise truncation adds state 01004
  // and answers with information.
  auto scripted = script().fetchAnswers.find(statement->position);
  if (scripted != script().fetchAnswers.end()) return Answering(*statement, scripted->second);
  if (truncated) {
    statement->diagnostics.push_back({"01004", 0, "[odbc double]String data, right truncated"});
    return SQL_SUCCESS_WITH_INFO;
  }
  return SQL_SUCCESS;
}

// Any option clears the rows and the cursor position; bound columns, parameters and the handle
// itself stay.
SQLRETURN SQLFreeStmt(SQLHSTMT hstmt, SQLUSMALLINT option) {
  Log(option == SQL_CLOSE ? "SQLFreeStmt CLOSE" : "SQLFreeStmt " + std::to_string(option));
  auto* statement = As<Statement>(hstmt);
  if (!statement) return SQL_INVALID_HANDLE;
  statement->rows.clear();
  statement->position = -1;
  return SQL_SUCCESS;
}

}  // extern "C"
