#include "search_page/search_request_handler.h"

#include <cstdint>
#include <string>

#include "catalogue/catalogue_objects.h"
#include "catalogue/search_queries.h"
#include "gateway/form_accessors.h"
#include "gateway/integer_reading.h"
#include "gateway/response_headers.h"
#include "search_page/category_row.h"
#include "search_page/match_rules.h"
#include "search_page/offers_block.h"
#include "search_page/page_frame.h"
#include "search_page/pager.h"
#include "search_page/product_row.h"
#include "text/upper_case_latin1.h"

namespace {

// Both form fields are read into buffers of this size, terminating zero counted.
constexpr std::size_t kFieldBufferSize = 49;
// Searching by product name.
constexpr int kSearchByName = 1;

// The ordinals of matching products shown on one page: greater than `after`,
// at most `last`. Kept in 64 bits so that no page number overflows; a window
// beyond the 32-bit range holds no ordinal a search can reach.
struct PageWindow {
  std::int64_t after;
  std::int64_t last;

  explicit PageWindow(std::int32_t pageNumber)
      : after(std::int64_t{pageNumber} * ResultsPerPage - ResultsPerPage),
        last(std::int64_t{pageNumber} * ResultsPerPage) {}
  bool Holds(std::int64_t ordinal) const { return ordinal > after && ordinal <= last; }
};

void WriteClosingSequence(int matchCount, int pageNumber, const std::string& searchText) {
  WriteListingsEnd();
  WriteOffersBlock();
  WriteOffersEnd();
  WriteProductRequestNote();
  WritePager(matchCount, pageNumber, searchText);
  WritePageCellEnd();
  WritePageFooter();
}

}  // namespace

int HandleSearchRequest() {
  WriteContentType("text/html");

  std::string searchText;
  std::string pageText;
  FormTextSingleLine("TextoABuscar", searchText, kFieldBufferSize);
  // Matching compares upper-cased texts, and the pager shows the text searched for.
  UpperCaseLatin1(searchText);
  FormTextSingleLine("NumeroPagina", pageText, kFieldBufferSize);
  const std::int32_t pageNumber = ReadInteger(pageText);
  const PageWindow window(pageNumber);

  if (searchText.empty()) {
    WritePageHeader();
    WriteNoResultsPage();
    return 0;
  }

  if (!CheckDatabase()) WriteDataSourceMessage();
  OpenSearchQueries(kSearchByName, searchText);
  WritePageHeader();

  bool noCategoryYet = true;
  for (; !ClassificationSet.IsAtEnd(); ClassificationSet.MoveNext()) {
    if (!CategoryMatches(searchText)) continue;
    if (noCategoryYet) {
      WriteResultsHeader();
      WriteCategoriesHeader();
    }
    WriteCategoryRow(noCategoryYet);
    noCategoryYet = false;
    LastFamily = ClassificationSet.Codigo;
  }
  if (!noCategoryYet) WriteCategoriesEnd();

  bool noProductYet = true;
  int matchCount = 0;
  for (; !DescriptionSet.IsAtEnd(); DescriptionSet.MoveNext()) {
    if (!ProductMatches(searchText, kSearchByName)) continue;
    ++matchCount;
    if (noProductYet) {
      if (noCategoryYet) WriteResultsHeader();
      WriteProductsHeader();
      noProductYet = false;
    }
    if (window.Holds(matchCount)) {
      LookUpClassification(DescriptionSet.Codigo);
      WriteProductRow(matchCount);
    }
  }

  DescriptionSet.Close();
  ClassificationSet.Close();

  if (noCategoryYet && noProductYet) {
    WriteNoResultsPage();
    return 0;
  }
  WriteClosingSequence(matchCount, pageNumber, searchText);
  return 0;
}
