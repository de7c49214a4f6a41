#include "catalogue/database_failure.h"

#include "catalogue/diagnostics.h"

namespace {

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

// Appends `text` to `line` with its line feeds made " | ", the last one dropped.
void AppendAsOneLine(std::string& line, const std::string& text) {
  std::string_view rest(text);
  if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  for (char c : rest) {
    if (c == '\n') {
      line += " | ";
    } else if (c == '\r') {
      line += ' ';
    } else {
      line += c;
    }
  }
}

}  // namespace

DatabaseFailure::DatabaseFailure(int code) : m_nErrorCode(code) {
  if (const char* message = OwnMessage(code)) {
    m_strMessages = message;
    m_strMessages += '\n';
  }
}

DatabaseFailure DatabaseFailure::FromCall(SQLRETURN rc, SQLHDBC hdbc, SQLHSTMT hstmt) {
  DatabaseFailure failure(rc);
  if (rc != SQL_ERROR) return failure;
  for (const DiagnosticRecord& record : ReadDiagnostics(hdbc, hstmt)) {
    failure.m_strStateLines += "State:" + record.state + ",Native:" + std::to_string(record.native) +
                               ",Origin:" + record.origin + "\n";
    failure.m_strMessages += record.message + "\n";
  }
  return failure;
}

bool DatabaseFailure::HasState(const std::string& state) const {
  const std::string key = "State:" + state + ",";
  for (std::size_t at = 0; at < m_strStateLines.size();) {
    if (m_strStateLines.compare(at, key.size(), key) == 0) return true;
    const auto next = m_strStateLines.find('\n', at);
    if (next == std::string::npos) break;
    at = next + 1;
  }
  return false;
}

std::string DatabaseFailure::Describe() const {
  std::string line = "DatabaseFailure " + std::to_string(m_nErrorCode);
  if (!m_strMessages.empty()) {
    line += ": ";
    AppendAsOneLine(line, m_strMessages);
  }
  if (!m_strStateLines.empty()) {
    line += " (";
    AppendAsOneLine(line, m_strStateLines);
    line += ")";
  }
  return line;
}

std::string MemoryFailure::Describe() const {
  return "MemoryFailure: no ODBC environment could be allocated";
}
