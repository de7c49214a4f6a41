/*
 * Runs one CGI request. It decodes the request with ReadRequest and, on success, calls the
 * handler, releases the request and flushes the held response. On a decoding failure it writes one
 * line to standard error and returns -1.
 */
#include "gateway/process_entry.h"

#include <cerrno>
#include <cstdio>

#include "gateway/cgi_environment.h"
#include "gateway/request_intake.h"
#include "gateway/response_stream.h"

namespace {

// One line for the web server's error log on why the request was not answered.
void ReportUndecodedRequest(DecodeResult failure) {
  // Widened to long to match the %ld conversions below.
  const long announced = CgiEnvironment.contentLength;
  if (failure == DecodeBodyCutShort) {
    std::fprintf(stderr, "%s: the request body ended before the %ld bytes CONTENT_LENGTH announced\n",
                 program_invocation_short_name, announced);
  } else if (failure == DecodeNegativeLength) {
    std::fprintf(stderr, "%s: CONTENT_LENGTH %ld is negative\n", program_invocation_short_name, announced);
  } else {
    std::fprintf(stderr, "%s: out of memory decoding the form data\n", program_invocation_short_name);
  }
}

}  // namespace

int RunRequest(int (*handler)()) {
  if (const DecodeResult failure = ReadRequest(); failure != DecodeOk) {
    ReportUndecodedRequest(failure);
    // ReadRequest has already released the request on failure, so nothing is freed here.
    return -1;
  }
  const int result = handler();
  // Released only after the handler, which reads the form entries.
  FreeRequest();
  ResponseStream::Flush();
  return result;
}
