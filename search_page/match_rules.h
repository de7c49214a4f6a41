#pragma once
// What the results page lists: the classification rows (family and group
// pairs) and the products whose names contain the search text, compared
// after both sides are upper-cased by one rule.
#include <string>

// Whether the current ClassificationSet row matches: the search text occurs
// in the name part of its family text (after the 5-character code and
// separator) or of its group text (after 7). Upper-cases `searchText` in place.
bool CategoryMatches(std::string& searchText);

// Whether the current DescriptionSet row matches. Mode 1: its name contains
// the search text (upper-cased in place). Modes 2 to 4: its code is among the
// ClassificationSet's rows, walked from the first; the set is left on the
// matching row or past its end (an empty set matches nothing). Any other
// mode matches every product.
bool ProductMatches(std::string& searchText, int searchMode);
