// A search that fails after writing part of its page, however long, answers
// as a failure: the page written so far never reaches the web server.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace {

const std::string kDatabaseDown =
    "Status: 503 Service Unavailable\r\nContent-type: text/html\r\n\r\n"
    "No ha sido posible acceder a la base de datos<br>";
const std::string kServerFault = "Status: 500 Internal Server Error\r\nContent-type: text/html\r\n\r\n";

struct FailureCase {
  const char* name;
  const char* failure;
  int pageBytes;
  std::string answer;  // empty: the whole page of pageBytes bytes
};

std::ostream& operator<<(std::ostream& out, const FailureCase& failure) { return out << failure.name; }

class FailedSearch : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedSearch, AnswersWithTheFailuresStatusInsteadOfThePage) {
  const FailureCase& c = GetParam();
  std::vector<std::string> environment = InheritedEnvironment();
  environment.push_back("REQUEST_METHOD=GET");
  environment.push_back(std::string("PROBE_FAILURE=") + c.failure);
  environment.push_back("PROBE_PAGE_BYTES=" + std::to_string(c.pageBytes));
  const ProcessResult result = RunProcess(FAILURE_PROBE, environment);
  if (c.answer.empty()) {
    EXPECT_EQ(result.out, "Content-type: text/html\r\n\r\n" + std::string(c.pageBytes, 'p'));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    return;
  }
  EXPECT_EQ(result.out, c.answer);
  EXPECT_EQ(result.exitStatus, 1);
  // One line for the web server's error log.
  EXPECT_EQ(result.err.rfind("tesmer.exe: ", 0), 0u) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSearch,
    testing::Values(
        FailureCase{"database failure before the page", "database", 0, kDatabaseDown},
        FailureCase{"database failure mid-page", "database", 3000, kDatabaseDown},
        // Far beyond any output buffer: nothing of it may have gone out.
        FailureCase{"database failure after 300 KB", "database", 300000, kDatabaseDown},
        FailureCase{"catalogue store out of memory", "memory", 3000, kDatabaseDown},
        FailureCase{"offers template unreadable", "file", 300000, kServerFault},
        FailureCase{"out of memory writing the page", "bad_alloc", 3000, kServerFault},
        FailureCase{"no failure: a 300 KB page is sent whole", "none", 300000, ""}),
    CaseName());

}  // namespace
