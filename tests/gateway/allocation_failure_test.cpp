// Running out of memory at every allocation in turn: each gateway operation
// must report its "no memory" result, keep its lists consistent and leak
// nothing (the sanitizer build checks the leaks). Operator new is replaced so
// that, once armed, the n-th allocation and every later one fail; it also
// records the largest request, so that a forged length can be shown to cost
// nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "gateway/cgi_environment.h"
#include "gateway/form_accessors.h"
#include "gateway/form_decoding.h"
#include "gateway/form_entry.h"
#include "gateway/request_capture.h"
#include "gateway/request_intake.h"
#include "gateway/shell_command.h"
#include "tests/support/temporary_file.h"

namespace {
long allocationsBeforeFailure = -1;  // -1: never fail
long failedAllocations = 0;
std::size_t largestAllocation = 0;
}  // namespace

// The replacements pair malloc with free; the compiler cannot see that the
// delete it checks belongs to this new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    ++failedAllocations;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (size > largestAllocation) largestAllocation = size;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// For n = 0, 1, ...: prepares with `setup`, runs `call` with the n-th
// allocation and every later one failing, and hands its result to `check`
// together with whether a failure was met; stops at the first run that met
// none. Only `call` runs with failures armed.
template <typename Setup, typename Call, typename Check>
void FailEachAllocationInTurn(Setup setup, Call call, Check check) {
  for (long n = 0;; ++n) {
    ASSERT_LT(n, 1000) << "never completed";
    setup();
    failedAllocations = 0;
    allocationsBeforeFailure = n;
    const auto result = call();
    allocationsBeforeFailure = -1;
    const bool failureMet = failedAllocations > 0;
    check(result, failureMet);
    if (!failureMet) return;
  }
}

const std::string kLongText(40, 'x');  // beyond the small-string buffer: it allocates

TEST(OutOfMemory, ParseFormDataFailsWithOneAndKeepsWholeEntries) {
  const std::string data = "a=1&" + kLongText + "=" + kLongText + "&b=" + kLongText;
  FailEachAllocationInTurn(
      [] { FreeRequest(); }, [&] { return ParseFormData(data); },
      [&](int result, bool failureMet) {
        EXPECT_EQ(result, failureMet ? 1 : 0);
        ASSERT_EQ(FormEntries.size() == 3u, !failureMet);
        for (std::size_t i = 0; i < FormEntries.size(); ++i) {
          EXPECT_EQ(FormEntries[i].value, i == 0 ? "1" : kLongText);
        }
      });
  FreeRequest();
}

TEST(OutOfMemory, ReadRequestFailsAndReleasesTheRequest) {
  setenv("REQUEST_METHOD", "GET", 1);
  setenv("QUERY_STRING", ("a=" + kLongText + "&b=2").c_str(), 1);
  setenv("HTTP_USER_AGENT", kLongText.c_str(), 1);
  FailEachAllocationInTurn([] {}, [] { return ReadRequest(); },
                           [](int result, bool failureMet) {
                             EXPECT_EQ(result != 0, failureMet);
                             EXPECT_EQ(FormEntries.size(), failureMet ? 0u : 2u);
                           });
  FreeRequest();
}

class AccessorsOutOfMemory : public testing::Test {
 protected:
  void SetUp() override { FormEntries = {{kLongText, kLongText}, {kLongText, "2"}}; }
  void TearDown() override { FreeRequest(); }
};

TEST_F(AccessorsOutOfMemory, TextAllReturnsNoList) {
  std::vector<std::string> values;
  FailEachAllocationInTurn([&] { values = {"stale"}; }, [&] { return FormTextAll(kLongText, values); },
                           [&](FormResult result, bool failureMet) {
                             EXPECT_EQ(result, failureMet ? FormNoMemory : FormOk);
                             EXPECT_EQ(values.size(), failureMet ? 0u : 2u);
                           });
}

TEST_F(AccessorsOutOfMemory, TextLeavesTheEmptyText) {
  std::string text;
  FailEachAllocationInTurn([&] { text = "previous"; }, [&] { return FormText(kLongText, text, 100); },
                           [&](FormResult result, bool failureMet) {
                             EXPECT_EQ(result, failureMet ? FormNoMemory : FormOk);
                             EXPECT_EQ(text, failureMet ? "" : kLongText);
                           });
}

TEST_F(AccessorsOutOfMemory, NumbersLeaveTheDefault) {
  std::int32_t value = 0;
  FailEachAllocationInTurn([&] { value = 0; }, [&] { return FormIntegerBounded(kLongText, value, 0, 1, 9); },
                           [&](FormResult result, bool failureMet) {
                             EXPECT_EQ(result, failureMet ? FormNoMemory : FormBadType);
                             EXPECT_EQ(value, 9);
                           });
}

TEST_F(AccessorsOutOfMemory, ChoicesClearFlagsAndCount) {
  const std::string_view choices[] = {"1", "2"};
  std::vector<int> flags;
  std::int32_t invalid = 0;
  FailEachAllocationInTurn([&] { flags.clear(); }, [&] { return FormChoices(kLongText, choices, flags, invalid); },
                           [&](FormResult result, bool failureMet) {
                             EXPECT_EQ(result, failureMet ? FormNoMemory : FormOk);
                             EXPECT_EQ(invalid, failureMet ? 0 : 1);
                             // kLongText is no choice, "2" is the second.
                             if (failureMet) {
                               EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 0);
                             } else {
                               EXPECT_EQ(flags, (std::vector<int>{0, 1}));
                             }
                           });
}

TEST(OutOfMemory, RestoreRequestNeverReportsSuccessWithEntriesLost) {
  const TemporaryFile capture("gateway-capture");
  const char* path = capture.Path().c_str();
  for (const CgiVariable& variable : kCgiVariables) CgiEnvironment.*variable.text = kLongText;
  FormEntries = {{kLongText, kLongText}, {"", ""}, {kLongText + "2", kLongText}};
  ASSERT_EQ(SaveRequest(path), CaptureOk);

  bool noMemorySeen = false;
  FailEachAllocationInTurn([] {}, [&] { return RestoreRequest(path); },
                           [&](CaptureResult result, bool failureMet) {
                             noMemorySeen |= result == CaptureNoMemory;
                             // Environment records that cannot be made fail as unreadable.
                             EXPECT_EQ(result == CaptureOk, !failureMet);
                             EXPECT_EQ(FormEntries.size(), failureMet ? 0u : 3u);
                           });
  EXPECT_TRUE(noMemorySeen);
  CgiEnvironment.environmentRestored = true;
  FreeRequest();
}

// Lengths announced by the request or by a capture file get room only for the
// bytes that actually arrive or that the file still holds.
TEST(ForgedLength, AllocatesNothingForBytesThatNeverCome) {
  constexpr std::size_t kBound = std::size_t{1} << 20;

  // A body announced as 2 GB that delivers three bytes.
  int body[2];
  ASSERT_EQ(pipe(body), 0);
  ASSERT_EQ(write(body[1], "a=1", 3), 3);
  close(body[1]);
  const int savedInput = dup(STDIN_FILENO);
  dup2(body[0], STDIN_FILENO);
  close(body[0]);
  CgiEnvironment.contentLength = INT32_MAX;
  largestAllocation = 0;
  EXPECT_EQ(ReadFormBody(), DecodeBodyCutShort);
  EXPECT_LT(largestAllocation, kBound);
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  FreeRequest();

  // A capture file whose value record claims 2 GB and holds three bytes.
  const TemporaryFile capture("gateway-capture");
  const char* path = capture.Path().c_str();
  std::string bytes(18 * 4 + 4, '\0');                 // empty environment, contentLength 0
  bytes += std::string("\x01\0\0\0a", 5);             // name "a"
  bytes += std::string("\xf0\xff\xff\x7f" "abc", 7);  // value of 0x7ffffff0 bytes, cut short
  std::ofstream(path, std::ios::binary) << bytes;
  largestAllocation = 0;
  EXPECT_EQ(RestoreRequest(path), CaptureFailed);
  EXPECT_LT(largestAllocation, kBound);
}

TEST(OutOfMemory, RunShellCommandReportsMinusOne) {
  FailEachAllocationInTurn([] {}, [&] { return RunShellCommand("true", kLongText); },
                           [](int result, bool failureMet) { EXPECT_EQ(result, failureMet ? -1 : 0); });
}

}  // namespace
