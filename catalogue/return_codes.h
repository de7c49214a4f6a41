#pragma once
// Which ODBC return codes count as success, and the plain loop that calls a
// function again for as long as the driver answers that it is still executing
// (no asynchronous execution is ever requested, so the loop is short).
#include <sql.h>

inline bool StatementCallSucceeded(SQLRETURN rc) {
  return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NEED_DATA ||
         rc == SQL_NO_DATA_FOUND;
}

inline bool ConnectionCallSucceeded(SQLRETURN rc) {
  return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA_FOUND;
}

template <class Call>
SQLRETURN CallWhileStillExecuting(Call call) {
  SQLRETURN rc;
  do {
    rc = call();
  } while (rc == SQL_STILL_EXECUTING);
  return rc;
}
