#pragma once
// The diagnostic records the driver manager holds for a failed or informative
// call, read with SQLError for the process's environment, the connection and
// the statement concerned (either may be null).
#include <sql.h>
#include <string>
#include <string_view>
#include <vector>

struct DiagnosticRecord {
  std::string state;    // five characters, e.g. "01004"
  long native = 0;
  std::string origin;   // the leading [bracketed] components of the message
  std::string message;  // the rest of the message
};

std::vector<DiagnosticRecord> ReadDiagnostics(SQLHDBC hdbc, SQLHSTMT hstmt);

// Moves every leading [component] of `text` (and one space after each) into
// the record's origin; the rest is its message.
DiagnosticRecord SplitOrigin(std::string state, long native, std::string_view text);

bool HasState(const std::vector<DiagnosticRecord>& records, std::string_view state);
