#pragma once
// Runs a command through the command interpreter (/bin/sh) after putting a
// backslash before every ';' and '|', so neither separates commands. Other
// shell syntax is passed on as it stands. Returns the interpreter's exit
// status, or -1 when it could not be run or did not exit normally. An empty
// command runs the interpreter with nothing to do, which exits with 0.
#include <string_view>

int RunShellCommand(std::string_view command);
