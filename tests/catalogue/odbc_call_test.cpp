// The one success rule for ODBC answers and where the kinds of call differ.
#include "catalogue/odbc_call.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include "tests/catalogue/failure_code.h"

namespace {

// Connection calls accept success, success with information and no data. Statement calls also
// accept need-data. Parameter binding accepts plain success only. Error, invalid handle and still
// executing never count.
TEST(OdbcCall, OneRuleWithTheNamedDifferences) {
  struct Case {
    SQLRETURN rc;
    bool OnConnection, OnStatement, BindingParameter;
  };
  const Case cases[] = {
      {SQL_SUCCESS, true, true, true},
      {SQL_SUCCESS_WITH_INFO, true, true, false},
      {SQL_NO_DATA_FOUND, true, true, false},
      {SQL_NEED_DATA, false, true, false},
      {SQL_ERROR, false, false, false},
      {SQL_INVALID_HANDLE, false, false, false},
      {SQL_STILL_EXECUTING, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallSucceeded(c.rc, OdbcCall::OnConnection), c.OnConnection) << c.rc;
    EXPECT_EQ(CallSucceeded(c.rc, OdbcCall::OnStatement), c.OnStatement) << c.rc;
    EXPECT_EQ(CallSucceeded(c.rc, OdbcCall::BindingParameter), c.BindingParameter) << c.rc;
  }
}

// CheckCall raises a DatabaseFailure carrying the return code when the call kind rejects that
// code, and nothing when the kind accepts it, as with need-data on a statement.
TEST(OdbcCall, CheckRaisesTheCodeOfACallThatDidNotSucceed) {
  EXPECT_EQ(FailureCode([] { CheckCall(SQL_NEED_DATA, OdbcCall::OnConnection, SQL_NULL_HDBC, SQL_NULL_HSTMT); }),
            SQL_NEED_DATA);
  EXPECT_EQ(FailureCode([] { CheckCall(SQL_NEED_DATA, OdbcCall::OnStatement, SQL_NULL_HDBC, SQL_NULL_HSTMT); }), 0);
}

}  // namespace
