/*
 * Reads a failed call's diagnostic records one by one with SQLError until the driver manager has
 * none left. Each message's leading bracketed components are split off into the record's origin.
 * HasState then looks through the records for a given state.
 */
#include "catalogue/diagnostics.h"

#include <algorithm>
#include <array>

#include "catalogue/odbc_environment.h"

DiagnosticRecord SplitOrigin(std::string state, long native, std::string_view text) {
  DiagnosticRecord record{std::move(state), native, {}, {}};
  // Example: "[A][B] Timeout" gives origin "[A][B]" and message "Timeout". A "[" that is never
  // closed stops the split and stays in the message.
  while (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos) break;
    record.origin.append(text.substr(0, close + 1));
    text.remove_prefix(close + 1);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  record.message.assign(text);
  return record;
}

std::vector<DiagnosticRecord> ReadDiagnostics(SQLHDBC hdbc, SQLHSTMT hstmt) {
  std::vector<DiagnosticRecord> records;
  // SQLError hands out each record once; the bound only guards against a
  // driver that keeps answering with the same one.
  for (int i = 0; i < 64; ++i) {
    // Both arrays start zeroed and the length passed leaves the last message byte untouched, so
    // each text always ends in a zero.
    std::array<SQLCHAR, 6> state{};
    SQLINTEGER native = 0;
    std::array<SQLCHAR, 512> message{};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLError(OdbcEnvironment::Handle(), hdbc, hstmt, state.data(), &native,
                                  message.data(), static_cast<SQLSMALLINT>(message.size() - 1),
                                  &length);
    // SQL_NO_DATA, or an all-zero state, means the records have run out.
    if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) break;
    const std::string stateText(reinterpret_cast<const char*>(state.data()));
    if (stateText == "00000") break;
    const char* text = reinterpret_cast<const char*>(message.data());
    records.push_back(SplitOrigin(stateText, native, std::string_view(text)));
  }
  return records;
}

bool HasState(const std::vector<DiagnosticRecord>& records, std::string_view state) {
  return std::any_of(records.begin(), records.end(),
                     [&](const DiagnosticRecord& r) { return r.state == state; });
}
