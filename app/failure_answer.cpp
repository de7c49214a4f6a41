#include "app/failure_answer.h"

#include <new>
#include <string_view>

#include "failure/failure.h"
#include "failure/log_line.h"
#include "gateway/response_headers.h"
#include "gateway/response_stream.h"
#include "search_page/page_frame.h"
#include "search_page/read_text_file.h"

namespace {

// Replaces the response written so far. When part of it has already gone out
// (there was no memory to hold it), it ends where it stands instead.
void Answer(int code, std::string_view reason, void (*writeBody)()) {
  if (!ResponseStream::Discard()) return;
  WriteStatusWithContentType(code, reason, "text/html");
  if (writeBody != nullptr) writeBody();
}

void AnswerServerFault() { Answer(500, "Internal Server Error", nullptr); }

}  // namespace

int AnswerFailuresOf(int (*search)()) {
  try {
    return search();
  } catch (const FileFailure& failure) {
    LogLine(failure.what());
    AnswerServerFault();
  } catch (const Failure& failure) {
    LogLine(failure.what());
    Answer(503, "Service Unavailable", WriteDataSourceMessage);
  } catch (const std::bad_alloc&) {
    LogLine("out of memory");
    AnswerServerFault();
  }
  return 1;
}
