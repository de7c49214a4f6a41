#include "gateway/shell_command.h"

#include <sys/wait.h>

#include <cstdlib>
#include <new>
#include <string>

int RunShellCommand(std::string_view command, std::string_view argument) {
  std::string line;
  try {
    line.reserve(command.size() + 3 + 4 * argument.size());
    line.append(command);
    line += " '";
    for (char c : argument) {
      if (c == '\0') break;
      // A quote ends the quoted word, an escaped quote stands for itself, and
      // a new quoted word begins.
      if (c == '\'') {
        line += "'\\''";
      } else {
        line += c;
      }
    }
    line += '\'';
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const int status = std::system(line.c_str());
  if (status == -1 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
