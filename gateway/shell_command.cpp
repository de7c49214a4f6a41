#include "gateway/shell_command.h"

#include <sys/wait.h>

#include <cstdlib>
#include <new>
#include <string>

int RunShellCommand(std::string_view command) {
  std::string escaped;
  try {
    escaped.reserve(2 * command.size());
    for (char c : command) {
      if (c == ';' || c == '|') escaped += '\\';
      escaped += c;
    }
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const int status = std::system(escaped.c_str());
  if (status == -1 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
