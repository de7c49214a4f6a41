/*
 * Checks that RunShellCommand hands its second argument to the command as one literal word, never
 * as shell syntax, and that it returns the command's exit status. Each metacharacter case replaces
 * MARK with a path beside a temporary output file. The command printf '%s' writes the argument
 * into that file. The test then requires the file to hold exactly the argument and the marker path
 * never to appear.
 */
#include "gateway/shell_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/case_name.h"
#include "tests/support/temporary_file.h"

namespace {

// An argument that would run a command of its own if the shell read it:
// "MARK" stands for a file that such a command would create.
struct ArgumentCase {
  const char* name;
  std::string argument;
};
// Lets gtest name each parameter by its case name in output instead of dumping its bytes.
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class ShellArgument : public testing::TestWithParam<ArgumentCase> {};

// The search resumes after the inserted text, so a replacement that itself contains from is not
// rewritten again. For example, replacing MARK in "x; touch MARK" gives "x; touch <path>.ran".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// printf '%s' writes exactly the argument it received into the output file.
TEST_P(ShellArgument, ReachesTheCommandAsData) {
  const TemporaryFile output("gateway-shell");
  const std::string marker = output.Path() + ".ran";
  const std::string argument = Replaced(GetParam().argument, "MARK", marker);
  // A status of 0 shows the shell read the whole command line without a syntax error.
  EXPECT_EQ(RunShellCommand("printf '%s' >" + output.Path(), argument), 0);
  EXPECT_EQ(output.Content(), argument);
  // access returns nonzero when the marker is absent, which is the expected outcome.
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "the argument ran a command";
}

INSTANTIATE_TEST_SUITE_P(
    Metacharacters, ShellArgument,
    testing::Values(ArgumentCase{"semicolon", "x; touch MARK"}, ArgumentCase{"bar", "x | touch MARK"},
                    ArgumentCase{"ampersand", "x & touch MARK"}, ArgumentCase{"and", "x && touch MARK"},
                    ArgumentCase{"command substitution", "$(touch MARK)"},
                    ArgumentCase{"backticks", "`touch MARK`"}, ArgumentCase{"output redirection", "x > MARK"},
                    ArgumentCase{"input redirection", "< MARK"}, ArgumentCase{"line feed", "x\ntouch MARK\n"},
                    ArgumentCase{"single quote", "x' ; touch MARK ; '"},
                    ArgumentCase{"escaped single quote", "x'\\'' ; touch MARK ; '\\''"},
                    ArgumentCase{"double quote", "x\" ; touch MARK ; \""}, ArgumentCase{"spaces", " a  b "},
                    ArgumentCase{"variable and glob", "$HOME * ~ # ! \\"}, ArgumentCase{"empty", ""},
                    ArgumentCase{"Latin-1", "jab\xF3n"}),
    CaseName());

TEST(ShellArgument, EndsAtItsFirstZeroByte) {
  const TemporaryFile output("gateway-shell");
  // The string is built with an explicit length of 7 so that it holds the zero byte; only "ab",
  // the bytes before it, reach printf.
  EXPECT_EQ(RunShellCommand("printf '%s' >" + output.Path(), std::string("ab\0; cd", 7)), 0);
  EXPECT_EQ(output.Content(), "ab");
}

TEST(ShellCommandStatus, ReportsTheInterpretersExitStatus) {
  EXPECT_EQ(RunShellCommand("exit", "3"), 3);
  EXPECT_EQ(RunShellCommand("true", ""), 0);
  // test -z fails on the non-empty word x, so the status is 1.
  EXPECT_EQ(RunShellCommand("test -z", "x"), 1);
  // kill -9 $$ kills the interpreter itself.
  EXPECT_EQ(RunShellCommand("kill -9 $$;", ""), -1);  // no exit status: killed by a signal
}

}  // namespace
