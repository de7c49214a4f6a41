#include "gateway/process_entry.h"

#include "gateway/request_intake.h"
#include "gateway/response_stream.h"

int RunRequest(int (*handler)()) {
  if (ReadRequest() != 0) return -1;
  const int result = handler();
  FreeRequest();
  ResponseStream::Flush();
  return result;
}
