#pragma once
// The statements a search runs on the process-wide record sets.
#include <string>

// Tests the data source with a connection of its own; when that fails, writes
// the database-down line and returns false.
bool CheckDatabase();
// Opens both sets for a search; a failure to open them is raised, and then the
// response holds the database-down line, whichever connection failed.
void OpenSearchQueries(int searchMode, const std::string& searchText);
void SortDescriptions();
void LookUpClassification(const std::string& code);
