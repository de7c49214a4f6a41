#pragma once
// Runs a program the way a web server runs a CGI: a chosen environment (and
// nothing else), a body on standard input; collects standard output, standard
// error and the exit status.
#include <string>
#include <vector>

struct ProcessResult {
  std::string out;
  std::string err;
  int exitStatus = -1;  // 0..255, or -1 when the program died by a signal
  std::size_t inputTaken = 0;  // bytes of the input the pipe took before the program closed it
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& environment,
                         const std::string& input = {}, const std::string& workingDirectory = {});

// The variables a test usually wants to keep from its own environment
// (ASan/UBSan options, ODBCSYSINI, ODBCINI, PATH), as NAME=value texts.
std::vector<std::string> InheritedEnvironment();
