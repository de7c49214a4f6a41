#include "gateway/request_stream.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace RequestStream {
namespace {

constexpr int kEndOfInput = -1;
constexpr unsigned char kEndOfFileByte = 26;

std::array<unsigned char, 65536> buffer;
std::size_t bufferStart = 0;
std::size_t bufferEnd = 0;
bool ended = false;

// The next untranslated byte, without consuming it.
int PeekRaw() {
  if (ended) return kEndOfInput;
  if (bufferStart == bufferEnd) {
    ssize_t n;
    do {
      n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      ended = true;
      return kEndOfInput;
    }
    bufferStart = 0;
    bufferEnd = static_cast<std::size_t>(n);
  }
  if (buffer[bufferStart] == kEndOfFileByte) {
    ended = true;
    return kEndOfInput;
  }
  return buffer[bufferStart];
}

int NextByte() {
  int byte = PeekRaw();
  if (byte == kEndOfInput) return kEndOfInput;
  ++bufferStart;
  if (byte == '\r' && PeekRaw() == '\n') {
    ++bufferStart;
    return '\n';
  }
  return byte;
}

}  // namespace

std::size_t Read(char* destination, std::size_t count) {
  std::size_t delivered = 0;
  while (delivered < count) {
    int byte = NextByte();
    if (byte == kEndOfInput) break;
    destination[delivered++] = static_cast<char>(byte);
  }
  return delivered;
}

}  // namespace RequestStream
