#pragma once
// The process's standard input. A carriage return followed by a line feed
// arrives as one line feed (a carriage return alone arrives unchanged), and a
// byte 26 ends the input: it and everything after it are never delivered.
#include <cstddef>

namespace RequestStream {

// Delivers up to `count` bytes into `destination` and returns how many it
// delivered; fewer than `count` only when the input has ended.
std::size_t Read(char* destination, std::size_t count);

}  // namespace RequestStream
