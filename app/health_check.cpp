#include "app/health_check.h"

#include "failure/failure.h"
#include "catalogue/data_source.h"
#include "catalogue/odbc_connection.h"
#include "gateway/response_headers.h"
#include "gateway/response_stream.h"

namespace {

bool DataSourceOpens() {
  try {
    OdbcConnection connection;
    return connection.Open({}, false, false, kDataSourceConnect, false);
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
