/*
 * Builds the one-line text of the catalogue store's failures. A DatabaseFailure's line starts with
 * its code, followed either by the fixed message of one of the store's own codes or by the
 * driver's diagnostic messages, and then by each record's state, native code and origin. FromCall
 * reads diagnostics only for SQL_ERROR; any other return code becomes a bare-code failure. The
 * records are kept beside the text so that HasState can look for a state afterwards.
 */
#include "catalogue/database_failure.h"

#include <string>
#include <utility>

namespace {

// Answers null for any code that is not one of the store's own, such as an ODBC return code, whose
// line then shows only the number.
const char* OwnMessage(int code) {
  switch (code) {
    case DbErrForwardOnly: return "The record set can only move forward.";
    case DbErrEmptyColumnList: return "The record set declares no column to select.";
    case DbErrKeysetNotSupported: return "The driver offers no keyset-driven cursor.";
    case DbErrApiConformance: return "The driver's ODBC API conformance is below level 1.";
    case DbErrSqlConformance: return "The driver's SQL conformance is below the minimum grammar.";
    case DbErrNoCurrentRecord: return "There is no row to move to.";
    case DbErrOdbcVersion: return "The driver's ODBC version is below 2.";
    case DbErrDataTruncated: return "A value did not fit its field and was truncated.";
    case DbErrRowFetch: return "The driver reported an error in the fetched row.";
    default: return nullptr;
  }
}

// Appends `texts` to `line`, joined by " | ", with the line feeds inside a
// text also made " | ".
void AppendJoined(std::string& line, const std::vector<std::string>& texts) {
  // Example: texts {"a\nb", "c"} give "a | b | c".
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += " | ";
    for (char c : texts[i]) {
      if (c == '\n') {
        line += " | ";
      } else {
        line += c;
      }
    }
  }
}

std::string Description(int code, const std::vector<DiagnosticRecord>& records) {
  std::vector<std::string> messages;
  std::vector<std::string> states;
  // The fixed message is used only when there are no records, so a failure that has records is
  // described by the driver's messages alone.
  if (records.empty()) {
    if (const char* message = OwnMessage(code)) messages.emplace_back(message);
  }
  for (const DiagnosticRecord& record : records) {
    messages.push_back(record.message);
    // Example: state "01004", native 0 and origin "[A][B]" give
    // "State:01004,Native:0,Origin:[A][B]".
    states.push_back("State:" + record.state + ",Native:" + std::to_string(record.native) +
                     ",Origin:" + record.origin);
  }
  // Example: code 1016 without records gives "DatabaseFailure 1016: There is no row to move to.";
  // code -1 without records gives just "DatabaseFailure -1".
  std::string line = "DatabaseFailure " + std::to_string(code);
  if (!messages.empty()) {
    line += ": ";
    AppendJoined(line, messages);
  }
  if (!states.empty()) {
    line += " (";
    AppendJoined(line, states);
    line += ")";
  }
  return line;
}

}  // namespace

DatabaseFailure::DatabaseFailure(int code) : DatabaseFailure(code, {}) {}

// The base class is built before the members, so Description reads `records` before they are moved
// into m_records.
DatabaseFailure::DatabaseFailure(int code, std::vector<DiagnosticRecord> records)
    : Failure(Description(code, records)), m_nErrorCode(code), m_records(std::move(records)) {}

DatabaseFailure DatabaseFailure::FromCall(SQLRETURN rc, SQLHDBC hdbc, SQLHSTMT hstmt) {
  // A return code such as SQL_INVALID_HANDLE reads no diagnostics and carries no records.
  if (rc != SQL_ERROR) return DatabaseFailure(rc);
  return DatabaseFailure(rc, ReadDiagnostics(hdbc, hstmt));
}

bool DatabaseFailure::HasState(std::string_view state) const { return ::HasState(m_records, state); }

MemoryFailure::MemoryFailure() : Failure("MemoryFailure: no ODBC environment could be allocated") {}
