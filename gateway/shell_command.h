#pragma once
// Runs a command of the program's own through the command interpreter
// (/bin/sh) with one argument that may come from outside. The argument is
// appended as one word in single quotes (each "'" in it written as '\''), so
// every byte of it reaches the command as data and none is read as shell
// syntax; like every text it ends at its first zero byte. Returns the
// interpreter's exit status, or -1 when memory ran out, the interpreter could
// not be run or it did not exit normally. The search runs no command: this is
// kept as the CGI layer's interface, tested, and reached by no request.
#include <string_view>

int RunShellCommand(std::string_view command, std::string_view argument);
