#pragma once
// The request's CGI environment, captured once when the request is read. A
// variable that is not set reads as the empty text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct CgiEnvironmentRecord {
  std::string serverSoftware;
  std::string serverName;
  std::string gatewayInterface;
  std::string serverProtocol;
  std::string serverPort;
  std::string requestMethod;
  std::string pathInfo;
  std::string pathTranslated;
  std::string scriptName;
  std::string queryString;
  std::string remoteHost;
  std::string remoteAddr;
  std::string authType;
  std::string remoteUser;
  std::string remoteIdent;
  std::string contentType;
  std::string httpAccept;
  std::string httpUserAgent;
  // From CONTENT_LENGTH by the integer reading rule; for a GET, the length of
  // the query string.
  std::int32_t contentLength = 0;
  // True while the eighteen texts come from a restored capture file.
  bool environmentRestored = false;
};

extern CgiEnvironmentRecord CgiEnvironment;

// The eighteen texts in their fixed order (the order they are read from the
// environment and stored in a capture file), each with its variable.
struct CgiVariable {
  const char* name;
  std::string CgiEnvironmentRecord::*text;
};
extern const std::array<CgiVariable, 18> kCgiVariables;

// The variable's value, or the empty text when it is not set.
std::string GetEnvText(const char* variable);
