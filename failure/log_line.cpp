/*
 * Folds text to one log line and writes it to standard error.
 */
#include "failure/log_line.h"

#include <cstdio>

std::string OneLogLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  // An all-space text gives npos, which plus one wraps to 0 and empties the text.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void LogLine(std::string_view text) {
  const std::string line = "tesmer.exe: " + OneLogLine(std::string(text)) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}
