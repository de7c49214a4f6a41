#include "gateway/response_headers.h"

#include <charconv>

#include "gateway/response_stream.h"

// Each header block goes out as its lines followed by the empty line that ends
// it. The pieces are written straight to the response stream, which holds them
// until the response is complete.

void WriteContentType(std::string_view type) {
  ResponseStream::Write("Content-type: ");
  ResponseStream::Write(type);
  ResponseStream::Write("\n\n");
}

void WriteLocation(std::string_view location) {
  ResponseStream::Write("Location: ");
  ResponseStream::Write(location);
  ResponseStream::Write("\n\n");
}

namespace {

void WriteStatusLine(int code, std::string_view reason) {
  char digits[16];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, code);
  (void)error;  // 16 bytes always hold a 32-bit integer
  ResponseStream::Write("Status: ");
  ResponseStream::Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  ResponseStream::Write(" ");
  ResponseStream::Write(reason);
  ResponseStream::Write("\n");
}

}  // namespace

void WriteStatus(int code, std::string_view reason) {
  WriteStatusLine(code, reason);
  ResponseStream::Write("\n");
}

void WriteStatusWithContentType(int code, std::string_view reason, std::string_view type) {
  WriteStatusLine(code, reason);
  WriteContentType(type);
}
