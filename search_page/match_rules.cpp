#include "search_page/match_rules.h"

#include <string_view>

#include "catalogue/catalogue_objects.h"
#include "text/upper_case_latin1.h"

namespace {

// The part of a catalogue text after its code and separator, upper-cased;
// empty when the text is no longer than that prefix.
std::string UpperCasedNamePart(const std::string& text, std::size_t prefixLength) {
  std::string part = text.size() > prefixLength ? text.substr(prefixLength) : std::string();
  UpperCaseLatin1(part);
  return part;
}

bool Contains(std::string_view text, std::string_view searched) { return text.find(searched) != std::string_view::npos; }

}  // namespace

bool CategoryMatches(std::string& searchText) {
  UpperCaseLatin1(searchText);
  return Contains(UpperCasedNamePart(ClassificationSet.Codigo, 5), searchText) ||
         Contains(UpperCasedNamePart(ClassificationSet.Seccion, 7), searchText);
}

bool ProductMatches(std::string& searchText, int searchMode) {
  switch (searchMode) {
    case 1:
      UpperCaseLatin1(searchText);
      return Contains(UpperCasedNamePart(DescriptionSet.Nombre, 0), searchText);
    case 2:
    case 3:
    case 4:
      // An empty set holds no code; moving to its first row would raise.
      if (ClassificationSet.IsAtEnd() && ClassificationSet.IsBeforeFirst()) return false;
      for (ClassificationSet.MoveToFirst(); !ClassificationSet.IsAtEnd(); ClassificationSet.MoveNext()) {
        if (ClassificationSet.Codigo == DescriptionSet.Codigo) return true;
      }
      return false;
    default:
      return true;
  }
}
