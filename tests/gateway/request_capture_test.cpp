/*
 * Tests SaveRequest and RestoreRequest against the capture file layout. The file holds the
 * eighteen environment texts in kCgiVariables order, each as a 4-byte little-endian length
 * followed by its bytes. Then comes contentLength as 4 little-endian bytes, then each entry as a
 * name record and a value record. LittleEndian and Record build the expected bytes, while the
 * fixture resets the shared texts, length and entries around each test. Damaged files show what a
 * restore keeps and when it reports failure.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "gateway/cgi_environment.h"
#include "gateway/form_entry.h"
#include "gateway/request_capture.h"
#include "gateway/request_intake.h"
#include "tests/support/case_name.h"
#include "tests/support/temporary_file.h"

namespace {

std::string LittleEndian(std::uint32_t n) {
  // Low byte first; each cast keeps only the low 8 bits of its shifted value.
  return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
}

// A text as the file stores it: its length as 4 little-endian bytes, then its bytes.
std::string Record(const std::string& text) { return LittleEndian(static_cast<std::uint32_t>(text.size())) + text; }

class CaptureFile : public testing::Test {
 protected:
  // The texts, the length and the entries are all process-wide, so each test starts with all three
  // emptied.
  void SetUp() override {
    FreeRequest();
    for (const CgiVariable& variable : kCgiVariables) CgiEnvironment.*variable.text = "";
    CgiEnvironment.contentLength = 0;
  }
  void TearDown() override {
    CgiEnvironment.environmentRestored = true;  // so that FreeRequest empties the texts too
    FreeRequest();
  }

  std::string FileBytes() const { return m_capture.Content(); }
  void WriteFileBytes(const std::string& bytes) const {
    // Truncates the file and writes raw bytes, so a test can hand RestoreRequest a crafted or
    // damaged capture.
    std::ofstream(m_capture.Path(), std::ios::binary | std::ios::trunc) << bytes;
  }

  const TemporaryFile m_capture{"gateway-capture"};
};

// Every environment text holds its variable's name, so places can be told apart.
void SetNamedEnvironment() {
  for (const CgiVariable& variable : kCgiVariables) CgiEnvironment.*variable.text = variable.name;
  // A negative length shows that contentLength is saved as its 32-bit pattern and read back
  // signed.
  CgiEnvironment.contentLength = -123456;
}

std::string NamedEnvironmentBytes() {
  std::string bytes;
  for (const CgiVariable& variable : kCgiVariables) bytes += Record(variable.name);
  return bytes + LittleEndian(static_cast<std::uint32_t>(-123456));
}

TEST_F(CaptureFile, RequestWithoutEntriesIsEighteenRecordsAndTheLength) {
  // With no entries the file ends right after the length. Restoring it must still clear the stale
  // entry list and bring back every named text and -123456.
  SetNamedEnvironment();
  ASSERT_EQ(SaveRequest(m_capture.Path().c_str()), CaptureOk);
  EXPECT_EQ(FileBytes(), NamedEnvironmentBytes());

  for (const CgiVariable& variable : kCgiVariables) CgiEnvironment.*variable.text = "changed";
  FormEntries = {{"stale", "entry"}};
  ASSERT_EQ(RestoreRequest(m_capture.Path().c_str()), CaptureOk);
  EXPECT_TRUE(FormEntries.empty());
  EXPECT_TRUE(CgiEnvironment.environmentRestored);
  for (const CgiVariable& variable : kCgiVariables) EXPECT_EQ(CgiEnvironment.*variable.text, variable.name);
  EXPECT_EQ(CgiEnvironment.contentLength, -123456);
}

TEST_F(CaptureFile, SaveAndRestoreReproduceEveryEntryInOrder) {
  SetNamedEnvironment();
  const std::vector<FormEntry> entries = {
      {"a", "1"}, {"", "empty name"}, {"empty value", ""}, {"a", "2"}, {"", ""}, {"bin", "\xe9\r\n\x1a\xff"}};
  FormEntries = entries;
  ASSERT_EQ(SaveRequest(m_capture.Path().c_str()), CaptureOk);
  std::string expected = NamedEnvironmentBytes();
  for (const FormEntry& entry : entries) expected += Record(entry.name) + Record(entry.value);
  EXPECT_EQ(FileBytes(), expected);

  ASSERT_EQ(RestoreRequest(m_capture.Path().c_str()), CaptureOk);
  ASSERT_EQ(FormEntries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(FormEntries[i].name, entries[i].name) << i;
    EXPECT_EQ(FormEntries[i].value, entries[i].value) << i;
  }

  // The restored texts belong to the request: releasing it empties them.
  FreeRequest();
  // environmentRestored drops back to false once the restored request is released.
  EXPECT_FALSE(CgiEnvironment.environmentRestored);
  EXPECT_EQ(CgiEnvironment.serverSoftware, "");
}

struct DamagedCase {
  const char* name;
  // The expected result and entries when RestoreRequest reads the named environment followed by
  // this tail.
  std::string tail;  // after the 18 records and the length
  CaptureResult result;
  std::vector<FormEntry> entries;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedCaptureFile : public CaptureFile, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedCaptureFile, RestoresWhatTheFileDeliversWhole) {
  // Whole entries are kept. A name record that ends early, including fewer than 4 bytes for its
  // length, ends the list with CaptureOk. A name without a complete value record fails, clears
  // every entry and leaves environmentRestored false. A zero byte inside a text ends it, so
  // "ab\0c" restores as "ab".
  const DamagedCase& c = GetParam();
  WriteFileBytes(NamedEnvironmentBytes() + c.tail);
  FormEntries = {{"stale", "entry"}};
  EXPECT_EQ(RestoreRequest(m_capture.Path().c_str()), c.result);
  ASSERT_EQ(FormEntries.size(), c.entries.size());
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    EXPECT_EQ(FormEntries[i].name, c.entries[i].name);
    EXPECT_EQ(FormEntries[i].value, c.entries[i].value);
  }
  EXPECT_EQ(CgiEnvironment.environmentRestored, c.result == CaptureOk);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, DamagedCaptureFile,
    testing::Values(
        DamagedCase{"one entry", Record("a") + Record("1"), CaptureOk, {{"a", "1"}}},
        DamagedCase{"zero length records", Record("") + Record(""), CaptureOk, {{"", ""}}},
        DamagedCase{"fewer than 4 trailing bytes", Record("a") + Record("1") + "\x01\x00", CaptureOk, {{"a", "1"}}},
        DamagedCase{"name record cut short", Record("a") + Record("1") + Record("name").substr(0, 6), CaptureOk,
                    {{"a", "1"}}},
        DamagedCase{"forged name length", Record("a") + Record("1") + LittleEndian(0x7fffffff) + "x", CaptureOk,
                    {{"a", "1"}}},
        DamagedCase{"name length of 2^31 or more", Record("a") + Record("1") + LittleEndian(0x80000000u),
                    CaptureOk, {{"a", "1"}}},
        DamagedCase{"end between name and value", Record("a") + Record("1") + Record("b"), CaptureFailed, {}},
        DamagedCase{"value record cut short", Record("a") + Record("value").substr(0, 7), CaptureFailed, {}},
        DamagedCase{"forged value length", Record("a") + LittleEndian(0x7ffffff0) + "abc", CaptureFailed, {}},
        DamagedCase{"zero byte ends a text", Record(std::string("ab\0c", 4)) + Record("v"), CaptureOk,
                    {{"ab", "v"}}}),
    CaseName());

TEST_F(CaptureFile, FileCutInsideTheEnvironmentFails) {
  const std::string whole = NamedEnvironmentBytes();
  // Cuts at 0, 3, 20 and inside the final length (size - 1 leaves 3 of its 4 bytes) must all fail,
  // clear the entries and leave environmentRestored false.
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{20}, whole.size() - 5, whole.size() - 1}) {
    WriteFileBytes(whole.substr(0, cut));
    FormEntries = {{"stale", "entry"}};
    EXPECT_EQ(RestoreRequest(m_capture.Path().c_str()), CaptureFailed) << cut;
    EXPECT_TRUE(FormEntries.empty());
    EXPECT_FALSE(CgiEnvironment.environmentRestored);
  }
}

TEST_F(CaptureFile, RecordsReadBeforeAFailureKeepTheirNewValues) {
  CgiEnvironment.httpUserAgent = "old agent";
  // Texts are set as their records are read. The first two arrive whole, and the third announces
  // 1000 bytes but holds 5, so gatewayInterface keeps the fixture's empty text. httpUserAgent,
  // further on, is never reached.
  WriteFileBytes(Record("software") + Record("name") + LittleEndian(1000) + "short");
  EXPECT_EQ(RestoreRequest(m_capture.Path().c_str()), CaptureFailed);
  EXPECT_EQ(CgiEnvironment.serverSoftware, "software");
  EXPECT_EQ(CgiEnvironment.serverName, "name");
  EXPECT_EQ(CgiEnvironment.gatewayInterface, "");
  EXPECT_EQ(CgiEnvironment.httpUserAgent, "old agent");
}

TEST_F(CaptureFile, MissingFileFailsAndLeavesNoEntries) {
  FormEntries = {{"stale", "entry"}};
  EXPECT_EQ(RestoreRequest((m_capture.Path() + ".missing").c_str()), CaptureFailed);
  EXPECT_TRUE(FormEntries.empty());
}

TEST_F(CaptureFile, UnopenablePathFailsToSave) {
  // The missing directory makes the capture file impossible to open for writing.
  EXPECT_EQ(SaveRequest("/nonexistent-folder/capture"), CaptureFailed);
}

// A write that fails, at once or only when the last bytes are flushed on
// closing, deletes the file. The child process gets a file size limit.
TEST_F(CaptureFile, FailedWriteDeletesTheFile) {
  // The two limits cover a write that fails early and one that may fail only when the file is
  // flushed on closing. In the child, SIGXFSZ is ignored so that exceeding the limit makes the
  // write fail instead of killing the process. SaveRequest's result becomes the child's exit
  // status for the parent to check.
  for (rlim_t limit : {rlim_t{10}, rlim_t{1000}}) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit fileSize{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileSize);
      SetNamedEnvironment();
      FormEntries = {{"big", std::string(limit == 10 ? 10 : 100000, 'x')}};
      // _exit ends the child without running the test framework's exit handlers, which belong to
      // the parent.
      _exit(SaveRequest(m_capture.Path().c_str()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), CaptureFailed) << limit;
    // access failing for F_OK shows the file no longer exists after the failed save.
    EXPECT_NE(access(m_capture.Path().c_str(), F_OK), 0) << limit;
  }
}

}  // namespace
