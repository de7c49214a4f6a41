#include "gateway/request_intake.h"

#include <new>

#include "gateway/cgi_environment.h"
#include "text/equals_ignore_case.h"
#include "gateway/form_decoding.h"
#include "gateway/form_entry.h"
#include "gateway/integer_reading.h"
#include "gateway/request_stream.h"

namespace {

constexpr const char* kUrlEncodedForm = "application/x-www-form-urlencoded";

void CaptureEnvironment() {
  for (const CgiVariable& variable : kCgiVariables) {
    CgiEnvironment.*variable.text = GetEnvText(variable.name);
    // CONTENT_LENGTH is read between CONTENT_TYPE and HTTP_ACCEPT; only its
    // value is kept.
    if (variable.text == &CgiEnvironmentRecord::contentType) {
      CgiEnvironment.contentLength = ReadInteger(GetEnvText("CONTENT_LENGTH"));
    }
  }
}

DecodeResult DecodeFormData() {
  const std::string& method = CgiEnvironment.requestMethod;
  // Only a POST of this content type, without parameters after it, is decoded.
  if (EqualsIgnoreCase(method, "post") && EqualsIgnoreCase(CgiEnvironment.contentType, kUrlEncodedForm)) {
    return ReadFormBody();
  }
  // Any other body is read to its end and dropped: a web server that finds
  // the body unread when the program exits may break the response (Apache's
  // mod_cgid resets the connection).
  if (CgiEnvironment.contentLength > 0) {
    RequestStream::Discard(static_cast<std::size_t>(CgiEnvironment.contentLength));
  }
  if (EqualsIgnoreCase(method, "post")) return DecodeOk;
  // A HEAD must answer with the status and headers of the GET of the same URL
  // (the web server drops the body, and may send the length it counted), so
  // its query is decoded as a GET's.
  if (EqualsIgnoreCase(method, "get") || EqualsIgnoreCase(method, "head")) {
    CgiEnvironment.contentLength = static_cast<std::int32_t>(CgiEnvironment.queryString.size());
    return DecodeQueryString();
  }
  return DecodeOk;
}

}  // namespace

DecodeResult ReadRequest() {
  DecodeResult result;
  try {
    CaptureEnvironment();
    FormEntries.clear();
    CgiEnvironment.environmentRestored = false;
    result = DecodeFormData();
  } catch (const std::bad_alloc&) {
    result = DecodeNoMemory;
  }
  if (result != DecodeOk) FreeRequest();
  return result;
}

void FreeRequest() {
  std::vector<FormEntry>().swap(FormEntries);
  if (CgiEnvironment.environmentRestored) {
    for (const CgiVariable& variable : kCgiVariables) {
      std::string().swap(CgiEnvironment.*variable.text);
    }
    CgiEnvironment.environmentRestored = false;
  }
}
