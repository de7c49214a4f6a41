/*
 * Checks that Failure::what() is one log line. Each CR or LF becomes a space, so "\r\n" turns into
 * two spaces, and trailing whitespace is dropped. A description of only line breaks becomes empty.
 */
#include "failure/failure.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/case_name.h"

namespace {

// A minimal subclass that builds a Failure from a chosen description.
class SomeFailure : public Failure {
 public:
  explicit SomeFailure(std::string description) : Failure(std::move(description)) {}
};

// Whatever a description holds, what() is one line of the error log.
struct LineCase {
  const char* name;
  std::string description;
  std::string line;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class FailureLine : public testing::TestWithParam<LineCase> {};

TEST_P(FailureLine, IsOneLineWithoutTrailingSpaces) {
  // Copies what() into a string before the temporary SomeFailure is destroyed.
  EXPECT_EQ(std::string(SomeFailure(GetParam().description).what()), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, FailureLine,
    testing::Values(LineCase{"plain", "FileFailure 5 reading x: I/O error", "FileFailure 5 reading x: I/O error"},
                    LineCase{"line breaks inside", "could not\r\nconnect\nto server", "could not  connect to server"},
                    LineCase{"line breaks and spaces at the end", "no row\r\n  \n", "no row"},
                    LineCase{"spaces inside kept", "a  b", "a  b"},
                    LineCase{"only line breaks", "\r\n", ""}),
    CaseName());

}  // namespace
