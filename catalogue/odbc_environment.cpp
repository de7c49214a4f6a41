#include "catalogue/odbc_environment.h"

#include <sqlext.h>

#include "catalogue/database_failure.h"
#include "catalogue/odbc_call.h"

namespace {

SQLHENV environment = SQL_NULL_HENV;
unsigned connectionCount = 0;
// Constant-initialised, so it outlives the process-wide record sets, whose
// destruction at exit still takes it.
constinit std::mutex lock;

}  // namespace

namespace OdbcEnvironment {

std::mutex& Lock() { return lock; }

SQLHDBC AllocateConnection() {
  std::lock_guard<std::mutex> guard(Lock());
  if (environment == SQL_NULL_HENV) {
    SQLHENV henv = SQL_NULL_HENV;
    if (!CallSucceeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv), OdbcCall::OnConnection)) {
      if (henv != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, henv);
      throw MemoryFailure();
    }
    const SQLRETURN rc = SQLSetEnvAttr(
        henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0);
    if (!CallSucceeded(rc, OdbcCall::OnConnection)) {
      // Not yet the process's environment, so no diagnostics are read for
      // it: the failure carries the bare code.
      SQLFreeHandle(SQL_HANDLE_ENV, henv);
      throw DatabaseFailure(rc);
    }
    environment = henv;
  }
  SQLHDBC hdbc = SQL_NULL_HDBC;
  const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_DBC, environment, &hdbc);
  CheckCall(rc, OdbcCall::OnConnection, SQL_NULL_HDBC, SQL_NULL_HSTMT);
  ++connectionCount;
  return hdbc;
}

void FreeConnection(SQLHDBC hdbc) noexcept {
  std::lock_guard<std::mutex> guard(Lock());
  SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
  --connectionCount;
}

void ReleaseIfUnused() noexcept {
  std::lock_guard<std::mutex> guard(Lock());
  if (connectionCount == 0 && environment != SQL_NULL_HENV) {
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    environment = SQL_NULL_HENV;
  }
}

SQLHENV Handle() noexcept { return environment; }

}  // namespace OdbcEnvironment
