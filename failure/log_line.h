#pragma once
// The program's lines in the web server's error log: each line the program
// writes on its standard error, which the web server keeps in its log.
#include <string>
#include <string_view>

// `text` as one line of the log: its line feeds and carriage returns become
// spaces and trailing spaces are dropped.
std::string OneLogLine(std::string text);

// Writes "tesmer.exe: ", `text` as one line, and the line feed.
void LogLine(std::string_view text);
