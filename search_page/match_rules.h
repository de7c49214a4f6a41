#pragma once
// What the results page lists: the classification rows (family and group
// pairs) and the products whose names contain the search text. The caller
// hands the search text already upper-cased by UpperCaseLatin1; the catalogue
// texts are upper-cased by the same rule here, on copies.
#include <string_view>

// Whether the current ClassificationSet row matches: `upperSearchText` occurs
// in the name part of its family text or of its group text (catalogue_texts.h).
bool CategoryMatches(std::string_view upperSearchText);

// Whether the current DescriptionSet row matches. Mode 1: its name contains
// `upperSearchText`. Modes 2 to 4: its code is among the ClassificationSet's
// rows, walked from the first; the set is left on the matching row or past
// its end (an empty set matches nothing). Any other mode matches every product.
bool ProductMatches(std::string_view upperSearchText, int searchMode);
