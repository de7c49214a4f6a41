#pragma once
// The process's standard input. What it delivers of the bytes received: a
// carriage return followed by a line feed arrives as one line feed (a carriage
// return alone arrives unchanged), and a byte 26 ends the input: it and
// everything after it are never delivered.
#include <cstddef>
#include <string>

namespace RequestStream {

// Reads up to `count` bytes as the web server sent them, untranslated, into
// `destination` and returns how many it read; fewer than `count` only when the
// input has ended.
std::size_t ReadReceived(char* destination, std::size_t count);

// Reads and drops up to `count` bytes, as many as arrive.
void Discard(std::size_t count);

// Translates received bytes, in place, into what the stream delivers of them.
void Translate(std::string& bytes);

}  // namespace RequestStream
