#pragma once
// The failures the catalogue store raises. A DatabaseFailure carries the ODBC
// return code of the call that failed (with the driver's diagnostics when it
// answered SQL_ERROR), or one of the store's own codes below with its message.
#include <sql.h>

#include <string>

#include "catalogue/failure.h"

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
  // One of the store's own codes (with its fixed message), or a bare ODBC return
  // code (both texts empty).
  explicit DatabaseFailure(int code);

  // The failure of an ODBC call on `hdbc` / `hstmt` (either may be null): with
  // SQL_ERROR the diagnostic records of those handles fill both texts.
  static DatabaseFailure FromCall(SQLRETURN rc, SQLHDBC hdbc, SQLHSTMT hstmt);

  // True when one of the diagnostic records has this state.
  bool HasState(const std::string& state) const;

  std::string Describe() const override;
  const char* what() const noexcept override { return "DatabaseFailure"; }

  int m_nErrorCode;
  std::string m_strMessages;    // each record's message, each followed by "\n"
  std::string m_strStateLines;  // "State:%s,Native:%ld,Origin:%s\n" per record
};

// No ODBC environment could be allocated.
class MemoryFailure : public Failure {
 public:
  std::string Describe() const override;
  const char* what() const noexcept override { return "MemoryFailure"; }
};
