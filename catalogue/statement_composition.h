#pragma once
// The statement a record set runs. A text that begins with "SELECT" (in any
// letter case) or "{" is used as it is; anything else is a table name, and the
// statement selects the set's output fields from it:
//   "SELECT " + names joined by "," + " " + " FROM " + table
// (so two spaces stand before FROM). A non-empty filter is then appended as
// " WHERE " + filter and a non-empty sort as " ORDER BY " + sort, whatever the
// text already holds. A table name for a set without output fields raises
// DatabaseFailure 1003.
#include <string>
#include <vector>

std::string ComposeStatement(const std::string& sqlOrTable, const std::vector<std::string>& outputNames,
                             const std::string& where, const std::string& orderBy);
