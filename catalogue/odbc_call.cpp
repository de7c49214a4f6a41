/*
 * Decides, by the kind of call, whether an ODBC return code counts as success, and raises
 * DatabaseFailure otherwise.
 */
#include "catalogue/odbc_call.h"

#include <sqlext.h>

#include "catalogue/database_failure.h"

bool CallSucceeded(SQLRETURN rc, OdbcCall call) {
  switch (call) {
    case OdbcCall::BindingParameter:
      return rc == SQL_SUCCESS;
    case OdbcCall::OnStatement:
      // Example: SQL_NEED_DATA succeeds on a statement but fails on a connection or a parameter
      // binding.
      if (rc == SQL_NEED_DATA) return true;
      break;
    case OdbcCall::OnConnection:
      break;
  }
  return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA_FOUND;
}

void CheckCall(SQLRETURN rc, OdbcCall call, SQLHDBC hdbc, SQLHSTMT hstmt) {
  if (!CallSucceeded(rc, call)) throw DatabaseFailure::FromCall(rc, hdbc, hstmt);
}
