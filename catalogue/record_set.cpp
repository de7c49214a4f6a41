/*
 * Runs one query through an ODBC statement, in a fixed order. Open obtains the statement and sets
 * up the cursor, then composes the text, binds parameters, prepares, executes, describes the
 * result and fetches the first row. Move binds the output columns on the first fetch after each
 * open, then fetches one row at a time and copies it into the fields. Requery either executes the
 * prepared statement again or closes and reopens the set. Close releases the statement and all
 * buffers tied to it, and unregisters the set from its connection.
 */
#include "catalogue/record_set.h"

#include <algorithm>
#include <array>

#include "catalogue/database_failure.h"
#include "catalogue/diagnostics.h"
#include "catalogue/odbc_call.h"
#include "catalogue/odbc_connection.h"
#include "catalogue/statement_composition.h"

namespace {

SQLPOINTER AsPointer(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(value); }

}  // namespace

RecordSet::RecordSet() = default;

RecordSet::RecordSet(OdbcConnection* database) : m_pDatabase(database) {}

// Close must run before the owned connection is reset, because m_pDatabase points into it and
// Close calls RemoveRecordSet on it.
RecordSet::~RecordSet() {
  try {
    if (m_hstmt) Close();
    m_ownedDatabase.reset();
  } catch (...) {
    // Destruction discards failures.
  }
}

std::string RecordSet::DefaultConnect() const { return "ODBC;"; }

std::string RecordSet::DefaultSQL() const { return {}; }

bool RecordSet::Open(int openType, const std::string& sql, unsigned options) {
  // useDefaultType takes the type the derived class chose in its constructor.
  m_nOpenType = openType == useDefaultType ? m_nClassOpenType : openType;
  m_openOptions = options;
  // The store passes no option, which asks for a cursor that permits changes:
  // that only decides the concurrency asked for below.
  m_bUpdatable = true;
  m_bAppendable = true;
  m_strLastSQL = sql;
  m_strLastWhere = m_strWhere;
  m_strLastOrderBy = m_strOrderBy;

  // A set that still holds a statement keeps it, and only the cursor setup and the later steps run
  // again.
  if (!m_hstmt) {
    try {
      if (!ObtainStatement()) return false;
    } catch (...) {
      // A connection of the set's own goes with the failure; the next Open
      // makes a new one. A connection of the caller's stays the set's.
      if (m_ownedDatabase) {
        m_pDatabase = nullptr;
        m_ownedDatabase.reset();
      }
      throw;
    }
  }

  try {
    m_pDatabase->SetUpStatement(m_hstmt.Get());
    if (m_nOpenType == keysetDriven) SetUpKeysetCursor();
    ComposeAndBind(sql);
    Prepare();
    Execute();
    DescribeResult();
    // The first fetch also binds the columns. An empty result leaves both flags true, and a first
    // row leaves both false.
    MoveNext();
    m_bBOF = m_bEOF;
  } catch (...) {
    Close();
    throw;
  }
  return true;
}

// The set's statement, on its connection (created and opened when needed).
bool RecordSet::ObtainStatement() {
  if (m_pDatabase == nullptr) {
    m_ownedDatabase = std::make_unique<OdbcConnection>();
    m_pDatabase = m_ownedDatabase.get();
  }
  if (!m_pDatabase->IsOpen() && !m_pDatabase->Open({}, false, false, DefaultConnect(), false)) {
    return false;
  }
  SQLHSTMT hstmt = SQL_NULL_HSTMT;
  // The statement is allocated on the connection, which is opened first when needed.
  const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->Handle(), &hstmt);
  // A statement that cannot be had is reported as an invalid handle, without
  // the driver's diagnostics.
  if (!CallSucceeded(rc, OdbcCall::OnConnection)) throw DatabaseFailure(SQL_INVALID_HANDLE);
  m_hstmt.Adopt(hstmt);
  // The connection lists the set until Close calls RemoveRecordSet.
  m_pDatabase->AddRecordSet(this);
  return true;
}

// A scrollable keyset-driven cursor at the highest concurrency the driver
// offers. Cursor type and concurrency must be set before the statement is
// prepared (the driver manager refuses them on a prepared statement).
void RecordSet::SetUpKeysetCursor() {
  const SQLHDBC hdbc = m_pDatabase->Handle();
  auto checked = [hdbc](SQLRETURN rc) { CheckCall(rc, OdbcCall::OnConnection, hdbc, SQL_NULL_HSTMT); };

  SQLUSMALLINT exists = SQL_FALSE;
  checked(SQLGetFunctions(hdbc, SQL_API_SQLEXTENDEDFETCH, &exists));
  // A driver without SQLExtendedFetch gives a forward-only, read-only set. Move then refuses every
  // direction except next.
  m_bScrollable = exists == SQL_TRUE;
  if (!m_bScrollable) {
    m_bUpdatable = false;
  } else {
    std::array<SQLCHAR, 30> version{};
    checked(SQLGetInfo(hdbc, SQL_ODBC_VER, version.data(), static_cast<SQLSMALLINT>(version.size()),
                       nullptr));
    // Rejects a reported ODBC version whose text starts with "0" followed by a digit below "2",
    // for example "01.00".
    if (version[0] == '0' && version[1] < '2') throw DatabaseFailure(DbErrOdbcVersion);
  }

  SQLUINTEGER scrollOptions = 0;
  checked(SQLGetInfo(hdbc, SQL_SCROLL_OPTIONS, &scrollOptions, sizeof scrollOptions, nullptr));
  if ((scrollOptions & SQL_SO_KEYSET_DRIVEN) == 0) throw DatabaseFailure(DbErrKeysetNotSupported);

  m_concurrency = SQL_CONCUR_READ_ONLY;
  m_driverConcurrency = 0;
  // A concurrency above read-only is asked for only when the set wants changes and the connection
  // permits them. ROWVER is preferred over VALUES, and VALUES over LOCK. Bits VALUES|LOCK, for
  // example, give SQL_CONCUR_VALUES.
  if ((m_bUpdatable || m_bAppendable) && m_pDatabase->IsUpdatable()) {
    checked(SQLGetInfo(hdbc, SQL_SCROLL_CONCURRENCY, &m_driverConcurrency,
                       sizeof m_driverConcurrency, nullptr));
    if (m_driverConcurrency & SQL_SCCO_OPT_ROWVER) {
      m_concurrency = SQL_CONCUR_ROWVER;
    } else if (m_driverConcurrency & SQL_SCCO_OPT_VALUES) {
      m_concurrency = SQL_CONCUR_VALUES;
    } else if (m_driverConcurrency & SQL_SCCO_LOCK) {
      m_concurrency = SQL_CONCUR_LOCK;
    }
  }

  // A driver that substitutes another cursor or concurrency answers
  // SQL_SUCCESS_WITH_INFO, which is accepted.
  const SQLHSTMT hstmt = m_hstmt.Get();
  SQLRETURN rc = SQLSetStmtAttr(hstmt, SQL_ATTR_CURSOR_TYPE, AsPointer(SQL_CURSOR_KEYSET_DRIVEN), 0);
  CheckStatementCall(rc);
  rc = SQLSetStmtAttr(hstmt, SQL_ATTR_CONCURRENCY, AsPointer(m_concurrency), 0);
  CheckStatementCall(rc);
}

FieldExchange RecordSet::MakeExchange(FieldExchange::Operation operation) {
  return FieldExchange(operation, m_pDatabase->Handle(),
                       m_hstmt.Get(), {m_fieldTexts, m_fieldLengths, m_paramTexts, m_paramLengths});
}

void RecordSet::ComposeAndBind(const std::string& sql) {
  // A first pass over ExchangeFields only collects the declared output names and counts the
  // parameters, so the buffers can be sized before any binding pass.
  FieldExchange declared = MakeExchange(FieldExchange::CollectNames);
  ExchangeFields(declared);
  m_nFields = declared.m_names.size();
  m_nParams = declared.m_nextParam;
  m_fieldTexts.assign(m_nFields, TextBuffer{});
  m_fieldLengths.assign(m_nFields, 0);
  m_paramTexts.assign(m_nParams, TextBuffer{});
  m_paramLengths.assign(m_nParams, 0);

  // Parameters are bound once per open, whether or not the statement has
  // markers; Requery refreshes the bound buffers in place.
  if (m_nParams != 0) {
    FieldExchange binding = MakeExchange(FieldExchange::BindParameters);
    ExchangeFields(binding);
  }
  // The composed text then goes through the connection's identifier quoting before it is prepared.
  const std::string text = sql.empty() ? DefaultSQL() : sql;
  m_strSQL = m_pDatabase->QuoteIdentifiers(
      ComposeStatement(text, declared.m_names, m_strWhere, m_strOrderBy));
}

// Prepares the statement; a driver that refuses the concurrency asked for
// (state S1C00) gets it again at a lower one, down to read-only.
void RecordSet::Prepare() {
  const SQLHSTMT hstmt = m_hstmt.Get();
  for (;;) {
    const SQLRETURN rc = CallWhileStillExecuting([&] {
      return SQLPrepare(hstmt, reinterpret_cast<SQLCHAR*>(m_strSQL.data()), SQL_NTS);
    });
    if (CallSucceeded(rc, OdbcCall::OnStatement)) return;
    DatabaseFailure failure = DatabaseFailure::FromCall(rc, m_pDatabase->Handle(), hstmt);
    // The loop ends because every retry lowers the concurrency. ROWVER or VALUES falls to LOCK
    // when the driver offers it, and anything else falls to read-only. A refusal at read-only, or
    // any state other than S1C00, is raised.
    if (m_concurrency == SQL_CONCUR_READ_ONLY || !failure.HasState("S1C00")) throw failure;
    if ((m_driverConcurrency & SQL_SCCO_LOCK) &&
        (m_concurrency == SQL_CONCUR_ROWVER || m_concurrency == SQL_CONCUR_VALUES)) {
      m_concurrency = SQL_CONCUR_LOCK;
    } else {
      m_concurrency = SQL_CONCUR_READ_ONLY;
      m_bUpdatable = false;
      m_bAppendable = false;
    }
    const SQLRETURN set = SQLSetStmtAttr(hstmt, SQL_ATTR_CONCURRENCY, AsPointer(m_concurrency), 0);
    CheckStatementCall(set);
  }
}

void RecordSet::Execute() {
  const SQLHSTMT hstmt = m_hstmt.Get();
  const SQLRETURN rc = CallWhileStillExecuting([&] { return SQLExecute(hstmt); });
  CheckStatementCall(rc);
  // With info, the concurrency actually used is read back. If it is read-only, the set stops
  // asking for changes.
  if (rc == SQL_SUCCESS_WITH_INFO) {
    // The driver may have run the statement at another concurrency.
    SQLULEN concurrency = 0;
    const SQLRETURN got = SQLGetStmtAttr(hstmt, SQL_ATTR_CONCURRENCY, &concurrency, 0, nullptr);
    CheckStatementCall(got);
    m_concurrency = concurrency;
    if (concurrency == SQL_CONCUR_READ_ONLY) {
      m_bUpdatable = false;
      m_bAppendable = false;
    }
  }
}

void RecordSet::DescribeResult() {
  const SQLHSTMT hstmt = m_hstmt.Get();
  SQLSMALLINT count = 0;
  SQLRETURN rc = CallWhileStillExecuting([&] { return SQLNumResultCols(hstmt, &count); });
  CheckStatementCall(rc);
  // A negative column count is taken as zero columns.
  m_columns.assign(count > 0 ? count : 0, ColumnDescription{});
  for (SQLUSMALLINT column = 1; column <= m_columns.size(); ++column) {
    ColumnDescription& description = m_columns[column - 1];
    // Room for 256 name characters plus the terminator. The text is read up to the first zero
    // byte.
    std::array<SQLCHAR, 257> name{};
    SQLSMALLINT nameLength = 0;
    rc = CallWhileStillExecuting([&] {
      return SQLDescribeCol(hstmt, column, name.data(), static_cast<SQLSMALLINT>(name.size()), &nameLength,
                            &description.type, &description.precision, &description.scale,
                            &description.nullable);
    });
    CheckStatementCall(rc);
    description.name = reinterpret_cast<const char*>(name.data());
  }
}

void RecordSet::Close() {
  // The statement is released before its bound buffers are cleared, so the driver holds no binding
  // into freed memory.
  m_hstmt.Release();
  m_fieldTexts.clear();
  m_fieldLengths.clear();
  m_paramTexts.clear();
  m_paramLengths.clear();
  m_columns.clear();
  if (m_pDatabase != nullptr) m_pDatabase->RemoveRecordSet(this);
  m_bEOF = true;
  m_bBOF = true;
  m_fieldsBound = false;
  m_nFieldsBound = 0;
}

bool RecordSet::Requery() {
  try {
    // A set without a statement (its last Open answered false) is opened
    // again: there is nothing prepared to execute.
    if (!m_hstmt || m_strWhere != m_strLastWhere || m_strOrderBy != m_strLastOrderBy) {
      m_strLastWhere = m_strWhere;
      m_strLastOrderBy = m_strOrderBy;
      Close();
      return Open(m_nOpenType, m_strLastSQL, m_openOptions);
    }
    const SQLHSTMT hstmt = m_hstmt.Get();
    // SQL_CLOSE closes only the cursor; the prepared statement and its bindings stay.
    SQLFreeStmt(hstmt, SQL_CLOSE);
    // The parameters' current member texts are copied into the buffers bound at open, so new
    // values such as a lookup code take effect without a new prepare.
    FieldExchange parameters = MakeExchange(FieldExchange::CopyParameters);
    ExchangeFields(parameters);
    const SQLRETURN rc = CallWhileStillExecuting([&] { return SQLExecute(hstmt); });
    CheckStatementCall(rc);
    // Both flags are cleared so that the fetch below is not refused as having no current record.
    m_bEOF = false;
    m_bBOF = false;
    MoveNext();
    m_bBOF = m_bEOF;
    return true;
  } catch (...) {
    Close();
    throw;
  }
}

void RecordSet::MoveNext() { Move(SQL_FETCH_NEXT); }

void RecordSet::MoveToFirst() { Move(SQL_FETCH_FIRST); }

void RecordSet::Move(SQLUSMALLINT direction) {
  // m_fieldsBound is false after each open, so the first Move binds the columns. It binds at most
  // the smaller of the result columns, the declared fields and 255; with 6 result columns and 4
  // declared fields, 4 are bound.
  if (!m_fieldsBound) {
    FieldExchange binding = MakeExchange(FieldExchange::BindColumns);
    binding.m_columnsToBind = std::min<std::size_t>({m_columns.size(), m_nFields, 255});
    ExchangeFields(binding);
    m_nFieldsBound = binding.m_columnsToBind;
    m_fieldsBound = true;
    m_bEOF = false;
    m_bBOF = false;
  }

  if (!m_bScrollable && direction != SQL_FETCH_NEXT) throw DatabaseFailure(DbErrForwardOnly);
  // Both flags set means an empty result. Only flag EOF set refuses a further next, but still
  // allows first.
  if (m_bEOF && m_bBOF) throw DatabaseFailure(DbErrNoCurrentRecord);
  if (m_bEOF && direction == SQL_FETCH_NEXT) throw DatabaseFailure(DbErrNoCurrentRecord);

  // One row per fetch.
  const SQLHSTMT hstmt = m_hstmt.Get();
  SQLULEN rowsFetched = 0;
  std::array<SQLUSMALLINT, 1> rowStatus{};
  const SQLRETURN rc = CallWhileStillExecuting(
      [&] { return SQLExtendedFetch(hstmt, direction, 1, &rowsFetched, rowStatus.data()); });
  CheckFetchResult(rc);

  if (rc == SQL_NO_DATA_FOUND) {
    m_bEOF = true;
    // No row on a first fetch means the result is empty, so BOF is set as well.
    if (direction != SQL_FETCH_NEXT) m_bBOF = true;
    return;
  }
  m_bEOF = false;
  m_bBOF = false;
  // Only the columns that were bound are fixed up from the fetched row.
  FieldExchange fixUp = MakeExchange(FieldExchange::FixUpFields);
  fixUp.m_columnsToBind = m_nFieldsBound;
  ExchangeFields(fixUp);
}

void RecordSet::CheckFetchResult(SQLRETURN rc) {
  // Truncation (01004) and a row error (01S01) are raised. Any other info state counts as success.
  if (rc == SQL_SUCCESS_WITH_INFO) {
    const auto records = ReadDiagnostics(m_pDatabase->Handle(), m_hstmt.Get());
    if (HasState(records, "01004")) throw DatabaseFailure(DbErrDataTruncated);
    if (HasState(records, "01S01")) throw DatabaseFailure(DbErrRowFetch);
    return;
  }
  CheckStatementCall(rc);
}

void RecordSet::CheckStatementCall(SQLRETURN rc) const {
  CheckCall(rc, OdbcCall::OnStatement, m_pDatabase->Handle(), m_hstmt.Get());
}

bool RecordSet::IsAtEnd() const { return m_bEOF; }

bool RecordSet::IsBeforeFirst() const { return m_bBOF; }

bool RecordSet::IsOpen() const { return static_cast<bool>(m_hstmt); }
