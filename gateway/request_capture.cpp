#include "gateway/request_capture.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "gateway/cgi_environment.h"
#include "gateway/form_entry.h"
#include "gateway/request_intake.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteCaptureLength(std::FILE* file, std::int32_t length) {
  const auto bits = static_cast<std::uint32_t>(length);
  const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                  static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  return std::fwrite(bytes, sizeof bytes, 1, file) == 1;
}

bool WriteCaptureText(std::FILE* file, std::string_view text) {
  if (text.size() > INT32_MAX) return false;  // the length field cannot hold it
  if (!WriteCaptureLength(file, static_cast<std::int32_t>(text.size()))) return false;
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool WriteRequest(std::FILE* file) {
  for (const CgiVariable& variable : kCgiVariables) {
    if (!WriteCaptureText(file, CgiEnvironment.*variable.text)) return false;
  }
  if (!WriteCaptureLength(file, CgiEnvironment.contentLength)) return false;
  for (const FormEntry& entry : FormEntries) {
    if (!WriteCaptureText(file, entry.name) || !WriteCaptureText(file, entry.value)) return false;
  }
  return true;
}

// A capture file open for reading, with the number of bytes not yet read, so
// that a record's length is checked against what the file can still deliver
// before anything is allocated for it.
struct CaptureReader {
  File file;
  std::uint64_t bytesLeft = 0;
};

enum class ReadOutcome { Ok, Failed, NoMemory };

std::optional<std::int32_t> ReadCaptureLength(CaptureReader& reader) {
  unsigned char bytes[4];
  if (reader.bytesLeft < sizeof bytes || std::fread(bytes, sizeof bytes, 1, reader.file.get()) != 1) {
    return std::nullopt;
  }
  reader.bytesLeft -= sizeof bytes;
  const std::uint32_t bits = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
  return static_cast<std::int32_t>(bits);
}

ReadOutcome ReadCaptureText(CaptureReader& reader, std::string& text) {
  const std::optional<std::int32_t> length = ReadCaptureLength(reader);
  // A negative length is 2^31 or more taken unsigned; a length beyond the end
  // of the file can never be delivered, so it fails before any allocation.
  if (!length || *length < 0 || static_cast<std::uint64_t>(*length) > reader.bytesLeft) return ReadOutcome::Failed;
  const auto size = static_cast<std::size_t>(*length);
  std::string bytes;
  try {
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    return ReadOutcome::NoMemory;
  }
  if (std::fread(bytes.data(), 1, size, reader.file.get()) != size) return ReadOutcome::Failed;
  reader.bytesLeft -= size;
  // A text ends at its first zero byte.
  if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  text.swap(bytes);
  return ReadOutcome::Ok;
}

std::optional<CaptureReader> OpenCapture(const char* path) {
  CaptureReader reader{File(std::fopen(path, "rb")), 0};
  struct stat status;
  if (!reader.file || fstat(fileno(reader.file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  reader.bytesLeft = static_cast<std::uint64_t>(status.st_size);
  return reader;
}

// Reads the entries up to the end of the file. A name record that is missing
// or cut short is the normal end of the file; a value record that is, is a
// broken file. Running out of memory for either is reported as such rather
// than taken for the end of the file, so no entry is silently lost.
CaptureResult ReadEntries(CaptureReader& reader) {
  for (;;) {
    FormEntry entry;
    ReadOutcome outcome = ReadCaptureText(reader, entry.name);
    if (outcome == ReadOutcome::Failed) return CaptureOk;
    if (outcome == ReadOutcome::Ok) outcome = ReadCaptureText(reader, entry.value);
    if (outcome == ReadOutcome::Failed) return CaptureFailed;
    if (outcome == ReadOutcome::NoMemory) return CaptureNoMemory;
    try {
      FormEntries.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
      return CaptureNoMemory;
    }
  }
}

}  // namespace

CaptureResult SaveRequest(const char* path) {
  File file(std::fopen(path, "wb"));
  if (!file) return CaptureFailed;
  const bool written = WriteRequest(file.get());
  // Closing flushes the last buffered bytes, so its failure is a failed write too.
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed) return CaptureOk;
  std::remove(path);
  return CaptureFailed;
}

CaptureResult RestoreRequest(const char* path) {
  FreeRequest();
  std::optional<CaptureReader> reader = OpenCapture(path);
  if (!reader) return CaptureFailed;

  for (const CgiVariable& variable : kCgiVariables) {
    if (ReadCaptureText(*reader, CgiEnvironment.*variable.text) != ReadOutcome::Ok) {
      FreeRequest();
      return CaptureFailed;
    }
  }
  const std::optional<std::int32_t> contentLength = ReadCaptureLength(*reader);
  if (!contentLength) {
    FreeRequest();
    return CaptureFailed;
  }
  CgiEnvironment.contentLength = *contentLength;

  const CaptureResult result = ReadEntries(*reader);
  if (result != CaptureOk) {
    FreeRequest();
    return result;
  }
  CgiEnvironment.environmentRestored = true;
  return CaptureOk;
}
