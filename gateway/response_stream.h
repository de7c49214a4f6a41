#pragma once
// The process's standard output. Every line feed written goes out as a carriage
// return followed by a line feed; every other byte passes unchanged. The whole
// response is held in memory and reaches the web server at Flush, so that a
// request that fails half-way can still be answered as a failure (Discard).
#include <string>
#include <string_view>

namespace ResponseStream {

void Write(std::string_view bytes);
void Flush();

// Drops everything written since the last Flush, so that another answer can
// take its place. Returns false when part of it has already gone out: without
// memory to hold more, the stream sends what it holds and carries on, and the
// response then ends where it stands.
bool Discard();

// Tests: divert everything written (already translated) into memory until
// StopCapture, which returns it and goes back to standard output.
void StartCapture();
std::string StopCapture();

}  // namespace ResponseStream
