#include "app/health_check.h"

#include "failure/failure.h"
#include "catalogue/odbc_connection.h"
#include "gateway/response_headers.h"
#include "gateway/response_stream.h"

namespace {

// What the search's record sets connect with.
constexpr const char* kSearchConnect = "ODBC;DSN=DBTorvane";

bool DataSourceOpens() {
  try {
    OdbcConnection connection;
    return connection.Open({}, false, false, kSearchConnect, false);
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

int AnswerHealthCheck() {
  if (DataSourceOpens()) {
    WriteStatusWithContentType(200, "OK", "text/plain");
    ResponseStream::Write("ok\n");
  } else {
    // Not logged: a balancer asks twice a second, for as long as it lasts.
    WriteStatusWithContentType(503, "Service Unavailable", "text/plain");
    ResponseStream::Write("unavailable\n");
  }
  return 0;
}
