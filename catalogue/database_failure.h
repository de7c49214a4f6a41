#pragma once
// The failures the catalogue store raises. A DatabaseFailure carries the ODBC
// return code of the call that failed (with the driver's diagnostic records
// when it answered SQL_ERROR), or one of the store's own codes below.
#include <sql.h>

#include <string_view>
#include <vector>

#include "catalogue/diagnostics.h"
#include "failure/failure.h"

enum DatabaseErrorCode : int {
  DbErrForwardOnly = 1002,         // a fetch other than next on a set that cannot scroll
  DbErrEmptyColumnList = 1003,     // a table-name statement for a class without output fields
  DbErrKeysetNotSupported = 1012,  // a keyset-driven open on a driver without such cursors
  DbErrApiConformance = 1014,      // the driver's API conformance is below level 1
  DbErrSqlConformance = 1015,      // the driver's SQL conformance is below the minimum grammar
  DbErrNoCurrentRecord = 1016,     // a fetch on an empty result, or next past the end
  DbErrOdbcVersion = 1018,         // the driver reports an ODBC version below 2
  DbErrDataTruncated = 1021,       // a value did not fit its field (state 01004)
  DbErrRowFetch = 1022,            // the driver reports an error in the fetched row (01S01)
};

class DatabaseFailure : public Failure {
 public:
  // One of the store's own codes (described by its fixed message), or a bare
  // ODBC return code without diagnostics.
  explicit DatabaseFailure(int code);
  DatabaseFailure(int code, std::vector<DiagnosticRecord> records);

  // The failure of an ODBC call on `hdbc` / `hstmt` (either may be null): with
  // SQL_ERROR it holds the diagnostic records of those handles.
  static DatabaseFailure FromCall(SQLRETURN rc, SQLHDBC hdbc, SQLHSTMT hstmt);

  int ErrorCode() const { return m_nErrorCode; }
  const std::vector<DiagnosticRecord>& Records() const { return m_records; }
  // True when one of the diagnostic records has this state.
  bool HasState(std::string_view state) const;

  // what() reads, for the own codes, "DatabaseFailure 1016: <message>"; for a
  // call, "DatabaseFailure -1: <messages> (State:<state>,Native:<n>,Origin:<origin> ...)"
  // with the records' texts joined by " | ".

 private:
  int m_nErrorCode;
  std::vector<DiagnosticRecord> m_records;
};

// No ODBC environment could be allocated.
class MemoryFailure : public Failure {
 public:
  MemoryFailure();
};
