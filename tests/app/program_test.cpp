// The program's entry: what reaches the web server before and around the
// search, run as a CGI process without any data source.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/case_name.h"

namespace {

std::string Golden(const char* name) {
  std::ifstream file(std::filesystem::path(TORVANE_SEARCH_PAGE_GOLDEN) / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string NoResultsPage() { return Golden("no_results.golden"); }

struct EntryCase {
  const char* name;
  std::vector<std::string> request;
  std::string body;
  int exitStatus;
  bool answered;  // the no-results page, or nothing at all
};

std::ostream& operator<<(std::ostream& out, const EntryCase& entry) { return out << entry.name; }

class ProgramEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(ProgramEntry, AnswersOrEndsWithoutWriting) {
  std::vector<std::string> environment = GetParam().request;
  // A data source that cannot exist: none of these requests may reach one.
  environment.push_back("ODBCINI=/nonexistent/odbc.ini");
  const ProcessResult result = RunProcess(TESMER_EXE, environment, GetParam().body);
  EXPECT_EQ(result.exitStatus, GetParam().exitStatus);
  if (GetParam().answered) {
    EXPECT_EQ(result.out, NoResultsPage());
    EXPECT_EQ(result.err, "");
  } else {
    EXPECT_EQ(result.out, "");
    // One line for the web server's error log.
    EXPECT_EQ(result.err.rfind("tesmer.exe: ", 0), 0u) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ProgramEntry,
    testing::Values(
        EntryCase{"GET without fields", {"REQUEST_METHOD=GET"}, "", 0, true},
        EntryCase{"search text that starts with a zero byte is empty",
                  {"REQUEST_METHOD=GET", "QUERY_STRING=TextoABuscar=%00jarabe"}, "", 0, true},
        // CONTENT_LENGTH counts the bytes as sent, line ends and byte 26 included.
        EntryCase{"POST body with CR LF and byte 26 of exactly the announced length",
                  {"REQUEST_METHOD=POST", "CONTENT_TYPE=application/x-www-form-urlencoded", "CONTENT_LENGTH=23"},
                  "NumeroPagina=1\r\n\x1a&a=1\r\n", 0, true},
        EntryCase{"POST body shorter than announced",
                  {"REQUEST_METHOD=POST", "CONTENT_TYPE=application/x-www-form-urlencoded", "CONTENT_LENGTH=100"},
                  "TextoABuscar=jarabe", 255, false},
        EntryCase{"POST with a negative length",
                  {"REQUEST_METHOD=POST", "CONTENT_TYPE=application/x-www-form-urlencoded", "CONTENT_LENGTH=-5"},
                  "TextoABuscar=jarabe", 255, false}),
    CaseName());

// A search that cannot reach any data source answers as a failure the balancer
// can retry elsewhere: status 503 and the line that says so, nothing more.
TEST(ProgramEntry, SearchWithoutADataSourceAnswersServiceUnavailable) {
  const ProcessResult result =
      RunProcess(TESMER_EXE, {"REQUEST_METHOD=GET", "QUERY_STRING=TextoABuscar=jarabe&NumeroPagina=1",
                              "ODBCSYSINI=/nonexistent", "ODBCINI=/nonexistent/odbc.ini"});
  EXPECT_EQ(result.out, Golden("data_source_down.golden"));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err.rfind("tesmer.exe: DatabaseFailure", 0), 0u) << result.err;
}

// A web server that stops reading (the visitor went away) makes every write
// fail; the request still ends in order with the handler's result.
TEST(ProgramEntry, EndsInOrderWhenNobodyReadsThePage) {
  int page[2];
  ASSERT_EQ(pipe(page), 0);
  close(page[0]);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, page[1], STDOUT_FILENO);
  // As a web server starts it: with the default action for a broken pipe.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> environment = InheritedEnvironment();
  environment.push_back("REQUEST_METHOD=GET");
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = TESMER_EXE;
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &files, &attributes, argv, envp.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  close(page[1]);
  ASSERT_EQ(spawned, 0);

  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
