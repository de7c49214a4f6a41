#pragma once
// The store's one rule for what an ODBC call answers, and the check that
// raises DatabaseFailure for a call that did not succeed. A call succeeds
// when it answers SQL_SUCCESS, SQL_SUCCESS_WITH_INFO or SQL_NO_DATA_FOUND;
// the kinds of call below differ from that only as each one says.
#include <sql.h>

enum class OdbcCall {
  OnConnection,      // the rule as it stands (also environment and handle allocation)
  OnStatement,       // SQL_NEED_DATA succeeds too
  BindingParameter,  // only SQL_SUCCESS: a binding answered with information is refused
};

bool CallSucceeded(SQLRETURN rc, OdbcCall call);

// Raises DatabaseFailure::FromCall(rc, hdbc, hstmt) when the call did not
// succeed; `hdbc` and `hstmt` are the handles the call concerned (or null).
void CheckCall(SQLRETURN rc, OdbcCall call, SQLHDBC hdbc, SQLHSTMT hstmt);

// Calls `call` again for as long as the driver answers that it is still
// executing (no asynchronous execution is ever requested, so the loop is short).
template <class Call>
SQLRETURN CallWhileStillExecuting(Call call) {
  SQLRETURN rc;
  do {
    rc = call();
  } while (rc == SQL_STILL_EXECUTING);
  return rc;
}
