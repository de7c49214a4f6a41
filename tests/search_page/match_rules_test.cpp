/*
 * Checks the two search predicates against the shared catalogue records. CategoryMatches reads
 * ClassificationSet.Codigo and Seccion, and ProductMatches reads DescriptionSet.Nombre, so each
 * case writes those fields first and passes only the search text. The cases show that only the
 * name after each code is searched, upper-cased, while the search text is compared exactly as
 * given. Each test also checks the records afterwards, so a match cannot alter the fields it
 * reads.
 */
#include "search_page/match_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue_objects.h"

namespace {

struct CategoryCase {
  std::string familyText;
  std::string groupText;
  std::string searchText;
  bool matches;
};

class CategoryMatchesCases : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryMatchesCases, LooksInTheNamePartsOnly) {
  ClassificationSet.Codigo = GetParam().familyText;
  ClassificationSet.Seccion = GetParam().groupText;
  EXPECT_EQ(CategoryMatches(GetParam().searchText), GetParam().matches);
  EXPECT_EQ(ClassificationSet.Codigo, GetParam().familyText);
  EXPECT_EQ(ClassificationSet.Seccion, GetParam().groupText);
}

// Each field is searched on its own from its first space on. "JARABES TOS" fails because it spans
// both names. "0101x" has no space and so no name. With "0101 " the single space still matches
// inside "Tos seca". An empty search text matches even empty fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryMatchesCases,
    testing::Values(CategoryCase{"0101 Jarabes", "010101 Tos seca", "JARABE", true},
                    CategoryCase{"0101 Jarabes", "010101 Tos seca", "TOS S", true},
                    CategoryCase{"0101 Jarabes", "010101 Tos seca", "JARABES TOS", false},
                    // The search text arrives upper-cased; as given it is compared.
                    CategoryCase{"0101 Jarabes", "010101 Tos seca", "jarabe", false},
                    // Codes and their separators take no part.
                    CategoryCase{"JARA Otros", "010101 Varios", "JARA", false},
                    CategoryCase{"0101 A", "TOSSEC Varios", "TOS", false},
                    CategoryCase{"0101 ", "010101 Tos seca", " ", true},
                    CategoryCase{"0101x", "010101x", "X", false}, CategoryCase{"0101 x", "010101 ", "X", true},
                    CategoryCase{"", "", "A", false}, CategoryCase{"", "", "", true},
                    CategoryCase{"0101 Higiene", "010101 Jab\xF3n neutro", "JAB\xD3N", true},
                    CategoryCase{"0101 Higiene", "010101 Jab\xF3n neutro", "JABON", false}));

struct ProductCase {
  std::string name;
  std::string searchText;
  bool matches;
};

class ProductMatchesByName : public testing::TestWithParam<ProductCase> {};

TEST_P(ProductMatchesByName, FindsTheSearchTextInTheName) {
  DescriptionSet.Nombre = GetParam().name;
  // Mode 1 is the name search. Its cases show no trimming or space folding: "A B" misses the
  // double space in "gel a  b", and the trailing space of "TOS " is kept.
  EXPECT_EQ(ProductMatches(GetParam().searchText, 1), GetParam().matches);
  EXPECT_EQ(DescriptionSet.Nombre, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductMatchesByName,
    testing::Values(ProductCase{"Aspirina 500 mg", "ASPIRINA", true},
                    ProductCase{"JAB\xD3N NEUTRO", "JAB\xD3N", true}, ProductCase{"Jab\xF3n neutro", "JAB\xD3N", true},
                    ProductCase{"Jab\xF3n neutro", "JABON", false}, ProductCase{"Aspirina", "aspirina", false},
                    ProductCase{"gel a b", "A B", true}, ProductCase{"gel a  b", "A B", false},
                    ProductCase{"jarabe tos", "TOS ", false}, ProductCase{"50% dto", "50%", true},
                    ProductCase{"", "A", false}, ProductCase{"cualquiera", "", true}));

TEST(ProductMatches, ModesOtherThanOneToFourMatchEveryProduct) {
  DescriptionSet.Nombre = "Aspirina";
  for (int mode : {0, 5, -1}) EXPECT_TRUE(ProductMatches("ZZ", mode)) << mode;
}

}  // namespace
