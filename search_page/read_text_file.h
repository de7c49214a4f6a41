#pragma once
#include <string>

#include "failure/failure.h"

// A file that was opened but could not be read to its end.
class FileFailure : public Failure {
 public:
  FileFailure(const std::string& path, int errorNumber);
};

// The content of the file at `path` up to its first zero byte, or "Error"
// when it cannot be opened (missing, unreadable, not a regular file) or no
// memory can be had for its content; then one line on standard error names
// the file (its whole path) and the reason. The file is opened for reading
// only, with ordinary sharing. Raises FileFailure when reading an opened file
// fails.
std::string ReadTextFile(const std::string& path);
