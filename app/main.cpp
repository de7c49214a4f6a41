// The CGI program: one search request per process.
#include <csignal>

#include "app/failure_answer.h"
#include "gateway/process_entry.h"
#include "search_page/search_request_handler.h"

namespace {

// A failure that leaves the search unfinished is answered as a failure; the
// entry still releases the request and sends the response.
int AnswerSearchRequest() { return AnswerFailuresOf(HandleSearchRequest); }

}  // namespace

int main() {
  // A web server that stops reading must not kill the search midway: a failed
  // write is ignored like any other, and the request still ends in order.
  std::signal(SIGPIPE, SIG_IGN);
  return RunRequest(AnswerSearchRequest);
}
