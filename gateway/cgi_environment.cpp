/*
 * Defines the shared environment record and a table pairing each CGI variable name with its text
 * member, so a loop over the table can read or store them all.
 */
#include "gateway/cgi_environment.h"

#include <cstdlib>

CgiEnvironmentRecord CgiEnvironment;

// Each entry holds a pointer to member, reached as record.*entry.text; the 18 entries cover every
// text member, but not contentLength or environmentRestored.
const std::array<CgiVariable, 18> kCgiVariables = {{
    {"SERVER_SOFTWARE", &CgiEnvironmentRecord::serverSoftware},
    {"SERVER_NAME", &CgiEnvironmentRecord::serverName},
    {"GATEWAY_INTERFACE", &CgiEnvironmentRecord::gatewayInterface},
    {"SERVER_PROTOCOL", &CgiEnvironmentRecord::serverProtocol},
    {"SERVER_PORT", &CgiEnvironmentRecord::serverPort},
    {"REQUEST_METHOD", &CgiEnvironmentRecord::requestMethod},
    {"PATH_INFO", &CgiEnvironmentRecord::pathInfo},
    {"PATH_TRANSLATED", &CgiEnvironmentRecord::pathTranslated},
    {"SCRIPT_NAME", &CgiEnvironmentRecord::scriptName},
    {"QUERY_STRING", &CgiEnvironmentRecord::queryString},
    {"REMOTE_HOST", &CgiEnvironmentRecord::remoteHost},
    {"REMOTE_ADDR", &CgiEnvironmentRecord::remoteAddr},
    {"AUTH_TYPE", &CgiEnvironmentRecord::authType},
    {"REMOTE_USER", &CgiEnvironmentRecord::remoteUser},
    {"REMOTE_IDENT", &CgiEnvironmentRecord::remoteIdent},
    {"CONTENT_TYPE", &CgiEnvironmentRecord::contentType},
    {"HTTP_ACCEPT", &CgiEnvironmentRecord::httpAccept},
    {"HTTP_USER_AGENT", &CgiEnvironmentRecord::httpUserAgent},
}};

std::string GetEnvText(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable and one set to the empty text both give the empty text.
  return value ? std::string(value) : std::string();
}
