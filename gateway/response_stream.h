#pragma once
// The process's standard output. Every line feed written goes out as a carriage
// return followed by a line feed; every other byte passes unchanged. Output is
// buffered and reaches the web server at Flush (or when the buffer fills).
#include <string>
#include <string_view>

namespace ResponseStream {

void Write(std::string_view bytes);
void Flush();

// Tests: divert everything written (already translated) into memory until
// StopCapture, which returns it and goes back to standard output.
void StartCapture();
std::string StopCapture();

}  // namespace ResponseStream
