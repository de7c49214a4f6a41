#include "gateway/response_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <utility>

namespace ResponseStream {
namespace {

// Room taken at the first write; a results page is tens of kilobytes.
constexpr std::size_t kFirstRoom = 64 * 1024;

// The response so far, translated, waiting for Flush.
std::string held;
// Part of the response was sent before Flush: it can no longer be replaced.
bool sentEarly = false;
bool capturing = false;

// Hands the held bytes to standard output and keeps their room for what
// follows. A failed write is not reported: the bytes are dropped and the
// response carries on.
void SendHeld() {
  if (capturing) return;
  std::size_t sent = 0;
  while (sent < held.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, held.data() + sent, held.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  held.clear();
}

bool Grow() {
  try {
    held.reserve(std::max(kFirstRoom, 2 * held.capacity()));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void Put(char byte) {
  if (held.size() == held.capacity() && !Grow()) {
    // No memory to hold more: what is held goes out now and its room is used again.
    if (!held.empty()) sentEarly = true;
    SendHeld();
    if (held.size() == held.capacity()) return;  // no room at all: dropped like a failed write
  }
  held.push_back(byte);
}

}  // namespace

void Write(std::string_view bytes) {
  for (char byte : bytes) {
    if (byte == '\n') Put('\r');
    Put(byte);
  }
}

void Flush() {
  SendHeld();
  sentEarly = false;
}

bool Discard() {
  held.clear();
  return !std::exchange(sentEarly, false);
}

void StartCapture() {
  Flush();
  capturing = true;
}

std::string StopCapture() {
  capturing = false;
  sentEarly = false;
  return std::exchange(held, std::string());
}

}  // namespace ResponseStream
