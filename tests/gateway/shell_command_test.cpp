#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "gateway/shell_command.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

class ShellCommand : public testing::Test {
 protected:
  void SetUp() override {
    char path[] = "/tmp/gateway-shell-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    m_path = path;
  }
  void TearDown() override { std::remove(m_path.c_str()); }
  std::string m_path;
};

TEST_F(ShellCommand, SemicolonsAndBarsReachTheCommandAsPlainCharacters) {
  // Unescaped, "x;y|z" would run y and pipe into z; escaped it is one word.
  EXPECT_EQ(RunShellCommand("printf %s x;y|z > " + m_path), 0);
  EXPECT_EQ(ReadFile(m_path), "x;y|z");
}

TEST_F(ShellCommand, CommandWithoutSeparatorsRunsUnchanged) {
  EXPECT_EQ(RunShellCommand("printf '%s-%s' a 'b c' > " + m_path), 0);
  EXPECT_EQ(ReadFile(m_path), "a-b c");
}

TEST(ShellCommandStatus, ReportsTheInterpretersExitStatus) {
  EXPECT_EQ(RunShellCommand("exit 3"), 3);
  EXPECT_EQ(RunShellCommand("true"), 0);
  EXPECT_EQ(RunShellCommand(""), 0);
  EXPECT_EQ(RunShellCommand("kill -9 $$"), -1);  // no exit status: killed by a signal
}

}  // namespace
