#include "gateway/response_headers.h"

#include <charconv>

#include "gateway/response_stream.h"

// Each header goes out as one line followed by the empty line that ends the
// header block. The pieces are written straight to the buffered stream, so
// nothing is allocated and nothing can fail half-way.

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

void WriteStatus(int code, std::string_view reason) {
  char digits[16];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, code);
  (void)error;  // 16 bytes always hold a 32-bit integer
  ResponseStream::Write("Status: ");
  ResponseStream::Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  ResponseStream::Write(" ");
  ResponseStream::Write(reason);
  ResponseStream::Write("\n\n");
}
