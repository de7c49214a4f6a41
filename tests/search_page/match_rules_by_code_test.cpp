// ProductMatches in the modes that match by the product's code, against the
// classification set opened on a real fixture catalogue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include "catalogue/catalogue_objects.h"
#include "catalogue/search_queries.h"
#include "search_page/match_rules.h"
#include "tests/search_page/fixture_catalogues.h"

namespace {

// One search: the mode, its text, and the product codes that must match. The codes are compared as
// a set, so the order of the rows does not matter.
struct ByCodeCase {
  int searchMode;
  const char* searchText;
  std::set<std::string> codes;
};

std::ostream& operator<<(std::ostream& out, const ByCodeCase& byCode) {
  return out << "mode " << byCode.searchMode << " '" << byCode.searchText << "'";
}

class ProductMatchesByCode : public testing::TestWithParam<ByCodeCase> {
 protected:
  // Runs once for the suite, before any set is opened. The third argument 1 replaces any inherited
  // ODBCSYSINI or ODBCINI with the botica catalogue's settings.
  static void SetUpTestSuite() {
    const FixtureCatalogues& catalogues = FixtureCatalogues::Get();
    setenv("ODBCSYSINI", catalogues.OdbcSysIni().c_str(), 1);
    setenv("ODBCINI", catalogues.OdbcIni("botica").c_str(), 1);
  }
  // Both sets are closed after each case so the next OpenSearchQueries starts from closed sets.
  void TearDown() override {
    DescriptionSet.Close();
    ClassificationSet.Close();
  }
};

TEST_P(ProductMatchesByCode, FindsTheProductsFiledUnderTheSearchedCategory) {
  OpenSearchQueries(GetParam().searchMode, GetParam().searchText);
  std::set<std::string> matched;
  for (; !DescriptionSet.IsAtEnd(); DescriptionSet.MoveNext()) {
    // Each description row is tried in turn; ProductMatches either leaves ClassificationSet on the
    // row whose code matches or runs it to its end.
    if (ProductMatches("UNUSED", GetParam().searchMode)) {
      matched.insert(DescriptionSet.Codigo);
      // The classification set stays on the matching row.
      EXPECT_EQ(ClassificationSet.Codigo, DescriptionSet.Codigo);
    } else {
      EXPECT_TRUE(ClassificationSet.IsAtEnd());
    }
  }
  EXPECT_EQ(matched, GetParam().codes);
}

// Mode 4 compares the text exactly, so the upper-case "020201 JABONES" matches no product.
INSTANTIATE_TEST_SUITE_P(Modes, ProductMatchesByCode,
                         testing::Values(ByCodeCase{2, "02", {"JB01", "JB02", "LC01"}},
                                         ByCodeCase{3, "0101 Jarabes", {"GG01", "JT01", "JT02"}},
                                         ByCodeCase{4, "020201 Jabones", {"JB01", "JB02"}},
                                         ByCodeCase{4, "020201 JABONES", {}}));

}  // namespace
