// Capture files of any bytes: restoring must neither crash nor allocate for
// lengths the file cannot deliver, and what restores must save and restore
// again to the same request.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gateway/cgi_environment.h"
#include "gateway/form_entry.h"
#include "gateway/request_capture.h"
#include "gateway/request_intake.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string TemporaryPath() {
  char path[] = "/tmp/capture-fuzz-XXXXXX";
  const int fd = mkstemp(path);
  Require(fd >= 0);
  close(fd);
  return path;
}

// Two files per fuzzing process, removed when it ends normally.
struct Files {
  std::string input = TemporaryPath();
  std::string resaved = TemporaryPath();
  ~Files() {
    std::remove(input.c_str());
    std::remove(resaved.c_str());
  }
};

struct Snapshot {
  std::vector<std::string> texts;
  std::int32_t contentLength;
  std::vector<std::pair<std::string, std::string>> entries;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Current() {
  Snapshot snapshot{{}, CgiEnvironment.contentLength, {}};
  for (const CgiVariable& variable : kCgiVariables) snapshot.texts.push_back(CgiEnvironment.*variable.text);
  for (const FormEntry& entry : FormEntries) snapshot.entries.emplace_back(entry.name, entry.value);
  return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Files files;
  std::FILE* file = std::fopen(files.input.c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(data, 1, size, file) == size);
  Require(std::fclose(file) == 0);

  const CaptureResult result = RestoreRequest(files.input.c_str());
  Require(result == CaptureOk || result == CaptureFailed);
  if (result != CaptureOk) {
    Require(FormEntries.empty());
  } else {
    const Snapshot restored = Current();
    Require(SaveRequest(files.resaved.c_str()) == CaptureOk);
    Require(RestoreRequest(files.resaved.c_str()) == CaptureOk);
    Require(Current() == restored);
  }
  CgiEnvironment.environmentRestored = true;
  FreeRequest();
  return 0;
}
