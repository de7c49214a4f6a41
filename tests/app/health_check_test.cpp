// The health check against the ODBC stand-in: it connects as a search's record
// sets do, reads nothing, frees what it took, and answers 200 or 503.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/health_check.h"
#include "gateway/response_stream.h"
#include "tests/catalogue/odbc_double.h"

namespace {

using odbc_double::CallsStartingWith;
using odbc_double::script;

class HealthCheck : public testing::Test {
 protected:
  void SetUp() override { odbc_double::Reset(); }
  void TearDown() override { EXPECT_EQ(odbc_double::LiveHandles(), 0) << "ODBC handles left allocated"; }

  static std::string Answer() {
    ResponseStream::StartCapture();
    EXPECT_EQ(AnswerHealthCheck(), 0);
    return ResponseStream::StopCapture();
  }
};

TEST_F(HealthCheck, DataSourceThatOpensAnswersOkWithoutReadingTheCatalogue) {
  EXPECT_EQ(Answer(), "Status: 200 OK\r\nContent-type: text/plain\r\n\r\nok\r\n");
  // The connect string of the search's record sets, once.
  EXPECT_EQ(CallsStartingWith("SQLDriverConnect "), std::vector<std::string>{"SQLDriverConnect DSN=DBTorvane"});
  EXPECT_EQ(CallsStartingWith("SQLAllocHandle STMT"), std::vector<std::string>{}) << "no statement at all";
  EXPECT_EQ(CallsStartingWith("SQLDisconnect").size(), 1u);
}

TEST_F(HealthCheck, DataSourceThatDoesNotOpenAnswersServiceUnavailable) {
  const odbc_double::Answer failures[] = {
      {SQL_ERROR, {{"08001", 101, "could not connect to server: No such file or directory"}}},
      // A pooler that gave up waiting for a server connection.
      {SQL_ERROR, {{"08S01", 0, "query_wait_timeout"}}},
      {SQL_INVALID_HANDLE, {}},
  };
  for (const odbc_double::Answer& failure : failures) {
    odbc_double::Reset();
    script().connect = failure;
    EXPECT_EQ(Answer(), "Status: 503 Service Unavailable\r\nContent-type: text/plain\r\n\r\nunavailable\r\n")
        << failure.rc;
  }
}

}  // namespace
