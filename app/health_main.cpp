// The health check program, installed beside the search program and run by the
// same web server: one check per request.
#include <csignal>

#include "app/health_check.h"
#include "gateway/process_entry.h"

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  return RunRequest(AnswerHealthCheck);
}
