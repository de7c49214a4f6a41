/*
 * Opens and closes one ODBC connection. Open checks and strips the "ODBC;" prefix, appends the
 * data source name and turns its flags into options. OpenWithOptions then allocates the handle,
 * sets the connection attributes, connects, stores the completed connect string and reads what the
 * driver supports, releasing everything before rethrowing if any step fails. Record sets register
 * on the connection's list under the environment lock; Close closes each of them before freeing
 * the handle, and Release also lets the environment go once nothing uses it.
 */
#include "catalogue/odbc_connection.h"

#include <sqlext.h>

#include <array>

#include "catalogue/database_failure.h"
#include "catalogue/identifier_quoting.h"
#include "catalogue/record_set.h"
#include "catalogue/odbc_call.h"
#include "text/equals_ignore_case.h"

namespace {

constexpr std::string_view kOdbcPrefix = "ODBC;";

SQLPOINTER AsPointer(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(value); }

}  // namespace

OdbcConnection::~OdbcConnection() { Release(); }

bool OdbcConnection::Open(const std::string& dataSourceName, bool exclusive, bool readOnly,
                          const std::string& connectString, bool useCursorLibrary) {
  // "odbc;DSN=X" passes, since letter case is ignored; a shorter or unprefixed string answers
  // false before any handle is touched.
  if (connectString.size() < kOdbcPrefix.size() ||
      !EqualsIgnoreCase(std::string_view(connectString).substr(0, kOdbcPrefix.size()), kOdbcPrefix)) {
    return false;
  }
  std::string text = connectString.substr(kOdbcPrefix.size());
  // A connect string that names the data source already then names it twice;
  // the driver manager takes the first.
  if (!dataSourceName.empty()) text += ";DSN=" + dataSourceName;
  // Example: exclusive and readOnly give 1 | 2 = 3.
  const unsigned options = (exclusive ? OpenExclusive : 0u) | (readOnly ? OpenReadOnly : 0u) |
                           (useCursorLibrary ? UseCursorLib : 0u);
  return OpenWithOptions(text, options);
}

bool OdbcConnection::OpenWithOptions(const std::string& connectString, unsigned options) {
  // Set before connecting; ReadDriverInformation may lower it further if the data source itself is
  // read-only.
  m_bUpdatable = (options & OpenReadOnly) == 0;
  m_strConnect = connectString;
  try {
    // A handle left allocated from an earlier open is reused.
    if (!m_hdbc) m_hdbc.Allocate();
    const SQLHDBC hdbc = m_hdbc.Get();
    // The login time-out and the access mode are set without checking the answer; only the
    // cursor-library setting can raise here.
    SQLSetConnectAttr(hdbc, SQL_ATTR_LOGIN_TIMEOUT, AsPointer(m_dwLoginTimeout), 0);
    if (!m_bUpdatable) SQLSetConnectAttr(hdbc, SQL_ATTR_ACCESS_MODE, AsPointer(SQL_MODE_READ_ONLY), 0);
    if (options & UseCursorLib) {
      const SQLRETURN rc = SQLSetConnectAttr(hdbc, SQL_ATTR_ODBC_CURSORS, AsPointer(SQL_CUR_USE_ODBC), 0);
      CheckCall(rc, OdbcCall::OnConnection, hdbc, SQL_NULL_HSTMT);
    }

    // No window exists to parent the driver's dialog, so a connect string that
    // would need one fails instead of prompting.
    std::string in = connectString;
    std::array<SQLCHAR, 512> out{};
    SQLSMALLINT outLength = 0;
    const SQLRETURN rc = SQLDriverConnect(hdbc, nullptr, reinterpret_cast<SQLCHAR*>(in.data()), SQL_NTS,
                                          out.data(), static_cast<SQLSMALLINT>(out.size()),
                                          &outLength, SQL_DRIVER_COMPLETE);
    if (rc == SQL_NO_DATA_FOUND) {  // the driver's dialog was cancelled
      Release();
      return false;
    }
    CheckCall(rc, OdbcCall::OnConnection, hdbc, SQL_NULL_HSTMT);
    m_hdbc.MarkConnected();
    // The driver's completed connect string replaces the one passed in and gets the prefix back,
    // in the form Open accepts.
    m_strConnect = std::string(kOdbcPrefix) + reinterpret_cast<const char*>(out.data());
    ReadDriverInformation();
  } catch (...) {
    Release();
    throw;
  }
  return true;
}

// What a connection learns from the driver once connected: conformance, whether
// the data source is read-only, the identifier quote character.
void OdbcConnection::ReadDriverInformation() {
  const SQLHDBC hdbc = m_hdbc.Get();
  auto getNumber = [hdbc](SQLUSMALLINT info) {
    SQLSMALLINT value = 0;
    const SQLRETURN rc = SQLGetInfo(hdbc, info, &value, sizeof value, nullptr);
    CheckCall(rc, OdbcCall::OnConnection, hdbc, SQL_NULL_HSTMT);
    return value;
  };
  // Both answers are read into an SQLSMALLINT; a failing SQLGetInfo raises through CheckCall.
  if (getNumber(SQL_ODBC_API_CONFORMANCE) < SQL_OAC_LEVEL1) throw DatabaseFailure(DbErrApiConformance);
  if (getNumber(SQL_ODBC_SQL_CONFORMANCE) < SQL_OSC_MINIMUM) throw DatabaseFailure(DbErrSqlConformance);

  if (m_bUpdatable) {
    std::array<SQLCHAR, 10> readOnly{};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetInfo(hdbc, SQL_DATA_SOURCE_READ_ONLY, readOnly.data(),
                                    static_cast<SQLSMALLINT>(readOnly.size()), &length);
    // Stays updatable only when the call succeeds and the answer is exactly one character other
    // than 'Y'; any other answer counts as read-only.
    m_bUpdatable = CallSucceeded(rc, OdbcCall::OnConnection) && length == 1 && readOnly[0] != 'Y';
  } else {
    // The read-only access mode set before connecting is set again now that the connection exists.
    SQLSetConnectAttr(hdbc, SQL_ATTR_ACCESS_MODE, AsPointer(SQL_MODE_READ_ONLY), 0);
  }

  std::array<SQLCHAR, 2> quote{};
  SQLSMALLINT length = 0;
  const SQLRETURN rc = SQLGetInfo(hdbc, SQL_IDENTIFIER_QUOTE_CHAR, quote.data(),
                                  static_cast<SQLSMALLINT>(quote.size()), &length);
  // Two bytes hold one character and its zero. If the driver fails or gives any other length, the
  // quote becomes a space, so ReplaceBrackets turns brackets into spaces.
  m_chNameQuote = CallSucceeded(rc, OdbcCall::OnConnection) && length == 1 ? static_cast<char>(quote[0]) : ' ';
}

void OdbcConnection::Close() {
  // The lock is dropped before set->Close because removing the set from the list takes the same
  // mutex again.
  for (;;) {
    RecordSet* set = nullptr;
    {
      std::lock_guard<std::mutex> guard(OdbcEnvironment::Lock());
      if (m_listRecordsets.empty()) break;
      set = m_listRecordsets.front();
    }
    set->Close();  // takes the set off the list
    set->m_pDatabase = nullptr;
  }
  // The handle is freed only after every set's statement on it has been closed.
  m_hdbc.Release();
}

void OdbcConnection::Release() noexcept {
  try {
    Close();
  } catch (...) {
    // Releasing a connection discards failures: there is nothing left to undo.
  }
  // Runs after Close, so the environment is let go only once this connection's handle is gone.
  OdbcEnvironment::ReleaseIfUnused();
}

std::string OdbcConnection::QuoteIdentifiers(const std::string& statement) const {
  return ReplaceBrackets(statement, m_chNameQuote);
}

void OdbcConnection::SetUpStatement(SQLHSTMT hstmt) {
  // Once a driver refuses the time-out, the marker makes every later statement on this connection
  // skip it.
  if (m_dwQueryTimeout == kNoQueryTimeout) return;
  const SQLRETURN rc = SQLSetStmtAttr(hstmt, SQL_ATTR_QUERY_TIMEOUT, AsPointer(m_dwQueryTimeout), 0);
  if (!CallSucceeded(rc, OdbcCall::OnStatement)) m_dwQueryTimeout = kNoQueryTimeout;
}

void OdbcConnection::AddRecordSet(RecordSet* set) {
  std::lock_guard<std::mutex> guard(OdbcEnvironment::Lock());
  // Adding at the front keeps the newest set first, so Close closes the sets in reverse order of
  // registration.
  m_listRecordsets.push_front(set);
}

void OdbcConnection::RemoveRecordSet(RecordSet* set) {
  std::lock_guard<std::mutex> guard(OdbcEnvironment::Lock());
  // std::list::remove does nothing for a set that is not on the list.
  m_listRecordsets.remove(set);
}
