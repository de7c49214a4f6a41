// The CGI program: one search request per process.
#include <csignal>
#include <cstdio>
#include <new>

#include "failure/failure.h"
#include "gateway/process_entry.h"
#include "search_page/search_request_handler.h"

namespace {

// One line for the web server's error log.
void LogLine(const char* text) { std::fprintf(stderr, "tesmer.exe: %s\n", text); }

// A failure that leaves the search unfinished ends the page where it stands:
// nothing more is written to it, the failure goes to the error log, and the
// entry still releases the request and flushes what was written.
int AnswerSearchRequest() {
  try {
    return HandleSearchRequest();
  } catch (const Failure& failure) {
    LogLine(failure.what());
  } catch (const std::bad_alloc&) {
    LogLine("out of memory");
  }
  return 1;
}

}  // namespace

int main() {
  // A web server that stops reading must not kill the search midway: a failed
  // write is ignored like any other, and the request still ends in order.
  std::signal(SIGPIPE, SIG_IGN);
  return RunRequest(AnswerSearchRequest);
}
