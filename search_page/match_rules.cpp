/*
 * Tests catalogue rows against the search text by substring search on upper-cased copies, leaving
 * the rows themselves unchanged.
 */
#include "search_page/match_rules.h"

#include <string>

#include "catalogue/catalogue_objects.h"
#include "catalogue_texts/catalogue_texts.h"
#include "text/upper_case_latin1.h"

namespace {

std::string UpperCased(std::string_view text) {
  std::string copy(text);
  UpperCaseLatin1(copy);
  return copy;
}

// An empty search text is found in every text, so it matches every row.
bool Contains(std::string_view text, std::string_view searched) { return text.find(searched) != std::string_view::npos; }

}  // namespace

bool CategoryMatches(std::string_view upperSearchText) {
  return Contains(UpperCased(FamilyName(ClassificationSet.Codigo)), upperSearchText) ||
         Contains(UpperCased(GroupName(ClassificationSet.Seccion)), upperSearchText);
}

bool ProductMatches(std::string_view upperSearchText, int searchMode) {
  switch (searchMode) {
    case 1:
      return Contains(UpperCased(DescriptionSet.Nombre), upperSearchText);
    case 2:
    case 3:
    case 4:
      // An empty set holds no code; moving to its first row would raise.
      if (ClassificationSet.IsAtEnd() && ClassificationSet.IsBeforeFirst()) return false;
      // The walk starts from the first row whatever the current one and stops on the first row
      // holding the product's code, so the set's group text (Seccion) is then that row's.
      for (ClassificationSet.MoveToFirst(); !ClassificationSet.IsAtEnd(); ClassificationSet.MoveNext()) {
        if (ClassificationSet.Codigo == DescriptionSet.Codigo) return true;
      }
      return false;
    default:
      return true;
  }
}
