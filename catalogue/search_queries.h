#pragma once
// The statements a search runs on the process-wide record sets.
#include <string>

// The data-source test that a search runs first: false when a connection to
// DBTorvane raises (it is dropped at once either way). Raises nothing.
bool CheckDatabase();
// Opens ClassificationSet on the statement of `searchMode` and DescriptionSet
// sorted; raises DatabaseFailure. The search passes mode 1 (every family and
// group pair); modes 2 to 4 (product codes by section, family or group) are
// kept for other callers and reached by no search.
void OpenSearchQueries(int searchMode, const std::string& searchText);
void SortDescriptions();
void LookUpClassification(const std::string& code);
