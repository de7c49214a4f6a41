// A CGI program for the tests: the real process entry and failure answer
// around a search that writes a page of PROBE_PAGE_BYTES bytes (after its
// Content-type header) and then fails as PROBE_FAILURE says: database, memory
// (the catalogue store's), file, bad_alloc, or none (the page is whole).
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "app/failure_answer.h"
#include "catalogue/database_failure.h"
#include "gateway/process_entry.h"
#include "gateway/response_headers.h"
#include "gateway/response_stream.h"
#include "search_page/read_text_file.h"

namespace {

int Search() {
  const char* bytes = std::getenv("PROBE_PAGE_BYTES");
  const char* kind = std::getenv("PROBE_FAILURE");
  const std::string_view failure = kind ? kind : "none";
  WriteContentType("text/html");
  ResponseStream::Write(std::string(bytes ? std::strtoul(bytes, nullptr, 10) : 0, 'p'));
  if (failure == "database") throw DatabaseFailure(DbErrNoCurrentRecord);
  if (failure == "memory") throw MemoryFailure();
  if (failure == "file") throw FileFailure("Plantillas/08-Ofertas.txt", EIO);
  if (failure == "bad_alloc") throw std::bad_alloc();
  return 0;
}

}  // namespace

int main() {
  return RunRequest([] { return AnswerFailuresOf(Search); });
}
