#include "gateway/response_stream.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>

namespace ResponseStream {
namespace {

// Output waits here until Flush or until the buffer is full; a fixed buffer so
// that writing never allocates.
std::array<char, 65536> pending;
std::size_t pendingSize = 0;

bool capturing = false;
std::string captured;

// Hands the pending bytes to standard output. A failed write is not reported:
// the bytes are dropped and the response carries on.
void DrainPending() {
  std::size_t sent = 0;
  while (sent < pendingSize) {
    ssize_t n = ::write(STDOUT_FILENO, pending.data() + sent, pendingSize - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  pendingSize = 0;
}

void Put(char byte) {
  if (capturing) {
    captured += byte;
    return;
  }
  if (pendingSize == pending.size()) DrainPending();
  pending[pendingSize++] = byte;
}

}  // namespace

void Write(std::string_view bytes) {
  for (char byte : bytes) {
    if (byte == '\n') Put('\r');
    Put(byte);
  }
}

void Flush() {
  if (!capturing) DrainPending();
}

void StartCapture() {
  DrainPending();
  captured.clear();
  capturing = true;
}

std::string StopCapture() {
  capturing = false;
  std::string bytes;
  bytes.swap(captured);
  return bytes;
}

}  // namespace ResponseStream
