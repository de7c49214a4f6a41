/*
 * Reads the request body from standard input with raw read calls and applies the stream's delivery
 * rules afterwards, through Translate.
 */
#include "gateway/request_stream.h"

#include <unistd.h>

#include <cerrno>

namespace RequestStream {
namespace {

constexpr char kEndOfFileByte = 26;

}  // namespace

std::size_t ReadReceived(char* destination, std::size_t count) {
  std::size_t received = 0;
  while (received < count) {
    const ssize_t n = ::read(STDIN_FILENO, destination + received, count - received);
    // A read interrupted by a signal is retried; end of input (0) or any other error ends the
    // loop.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    received += static_cast<std::size_t>(n);
  }
  return received;
}

void Discard(std::size_t count) {
  char buffer[4096];
  while (count > 0) {
    const std::size_t chunk = count < sizeof buffer ? count : sizeof buffer;
    const std::size_t arrived = ReadReceived(buffer, chunk);
    // A short read means the input ended, so nothing more can arrive to drop.
    if (arrived < chunk) return;
    count -= chunk;
  }
}

void Translate(std::string& bytes) {
  std::size_t delivered = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == kEndOfFileByte) break;
    // Of a carriage return and line feed only the line feed is delivered.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    bytes[delivered++] = bytes[i];
  }
  bytes.resize(delivered);
}

}  // namespace RequestStream
