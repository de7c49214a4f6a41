#pragma once
// The statements a search runs on the process-wide record sets.
#include <string>

void CheckDatabase();
void OpenSearchQueries(int searchMode, const std::string& searchText);
void SortDescriptions();
void LookUpClassification(const std::string& code);
