#pragma once
// Saving the request (the eighteen environment texts, contentLength and the
// form entries) to a capture file and restoring it, so a request can be
// replayed without the web server. The search uses neither: both are kept as
// the CGI layer's interface, tested, and reached by no request.
//
// File layout, with no header or padding: 18 text records in the order of
// kCgiVariables, contentLength as 4 bytes (signed, little-endian), then a name
// record and a value record per entry, up to the end of the file. A text
// record is its length L (4 bytes, little-endian) followed by its L bytes.

enum CaptureResult : int {
  CaptureFailed = 0,    // the file cannot be opened, or a record cannot be written or read
  CaptureNoMemory = 1,  // memory ran out while restoring an entry
  CaptureOk = 2,
};

// Writes the current request to `path` (created or truncated). When a write
// fails the file is deleted and the result is CaptureFailed.
CaptureResult SaveRequest(const char* path);

// Releases the current request, then reads `path` back into CgiEnvironment and
// FormEntries. Bytes after the last complete entry (less than a length field,
// or a name record cut short) are ignored; a file that ends inside or before a
// value record fails. On failure the entry list is empty.
CaptureResult RestoreRequest(const char* path);
