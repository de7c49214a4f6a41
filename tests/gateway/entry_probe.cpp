// A CGI program for the tests: runs the real process entry with a handler
// that reports what the gateway decoded. PROBE_MODE picks the report:
//   entries (default)  contentLength and every entry, one per line; exits 7
//   environment        the eighteen environment texts
//   search_fields      the two search fields as the search handler reads them
//   headers            a Content-type header and a body with line ends
//   save / restore     SaveRequest / RestoreRequest of PROBE_CAPTURE, then
//                      the environment and the entries
// Every byte outside printable ASCII (and the backslash) is shown as \xHH, so
// the only raw line ends in the output are the probe's own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gateway/cgi_environment.h"
#include "gateway/form_accessors.h"
#include "gateway/form_entry.h"
#include "gateway/integer_reading.h"
#include "gateway/process_entry.h"
#include "gateway/request_capture.h"
#include "gateway/response_headers.h"
#include "gateway/response_stream.h"

namespace {

std::string Shown(std::string_view text) {
  std::string shown;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e || byte == '\\') {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  return shown;
}

void PrintLine(const std::string& line) { ResponseStream::Write(line + "\n"); }

void PrintEntries() {
  PrintLine("contentLength=" + std::to_string(CgiEnvironment.contentLength));
  for (const FormEntry& entry : FormEntries) PrintLine(Shown(entry.name) + "=" + Shown(entry.value));
}

void PrintEnvironment() {
  for (const CgiVariable& variable : kCgiVariables) {
    PrintLine(std::string(variable.name) + "=" + Shown(CgiEnvironment.*variable.text));
  }
}

int Handler() {
  const char* mode = std::getenv("PROBE_MODE");
  const std::string_view probeMode = mode ? mode : "entries";
  const char* capturePath = std::getenv("PROBE_CAPTURE");

  if (probeMode == "entries") {
    PrintEntries();
    return 7;
  }
  if (probeMode == "environment") {
    PrintEnvironment();
  } else if (probeMode == "search_fields") {
    std::string searchText, pageText;
    const FormResult textResult = FormTextSingleLine("TextoABuscar", searchText, 49);
    FormTextSingleLine("NumeroPagina", pageText, 49);
    PrintLine("search=" + Shown(searchText) + " result=" + std::to_string(textResult));
    PrintLine("page=" + std::to_string(ReadInteger(pageText)));
  } else if (probeMode == "headers") {
    WriteContentType("text/html");
    ResponseStream::Write("one\ntwo\r\nthree\r");
  } else if (probeMode == "save") {
    PrintLine("save=" + std::to_string(SaveRequest(capturePath)));
  } else if (probeMode == "restore") {
    PrintLine("restore=" + std::to_string(RestoreRequest(capturePath)));
    PrintEnvironment();
    PrintEntries();
  }
  return 0;
}

}  // namespace

int main() { return RunRequest(Handler); }
