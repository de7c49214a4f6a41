#pragma once
// What a piece of the page writes, captured from the response stream.
#include <string>
#include <string_view>

#include "gateway/response_stream.h"

template <typename Writer>
std::string CapturePage(Writer write) {
  ResponseStream::StartCapture();
  write();
  return ResponseStream::StopCapture();
}

// Page text as it reaches the web server: every line feed after a carriage return.
inline std::string OnTheWire(std::string_view text) {
  std::string wire;
  for (char c : text) {
    if (c == '\n') wire += '\r';
    wire += c;
  }
  return wire;
}
