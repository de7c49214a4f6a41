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
  std::string searchText = GetParam().searchText;
  EXPECT_EQ(CategoryMatches(searchText), GetParam().matches);
  EXPECT_EQ(ClassificationSet.Codigo, GetParam().familyText);
  EXPECT_EQ(ClassificationSet.Seccion, GetParam().groupText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryMatchesCases,
    testing::Values(CategoryCase{"0101 Jarabes", "010101 Tos seca", "jarabe", true},
                    CategoryCase{"0101 Jarabes", "010101 Tos seca", "tos s", true},
                    CategoryCase{"0101 Jarabes", "010101 Tos seca", "jarabes tos", false},
                    // Codes and their separators take no part.
                    CategoryCase{"JARA Otros", "010101 Varios", "jara", false},
                    CategoryCase{"0101 A", "TOSSEC Varios", "tos", false},
                    CategoryCase{"0101 ", "010101 Tos seca", " ", true},
                    CategoryCase{"0101x", "010101x", "X", false}, CategoryCase{"0101 x", "010101 ", "X", true},
                    CategoryCase{"", "", "a", false}, CategoryCase{"", "", "", true},
                    CategoryCase{"0101 Higiene", "010101 Jab\xF3n neutro", "JAB\xD3N", true},
                    CategoryCase{"0101 Higiene", "010101 Jab\xF3n neutro", "jabon", false}));

TEST(CategoryMatches, LeavesTheSearchTextUpperCased) {
  ClassificationSet.Codigo = "0101 Vitaminas";
  ClassificationSet.Seccion = "010101 Vitamina C";
  std::string searchText = "vitamina c";
  EXPECT_TRUE(CategoryMatches(searchText));
  EXPECT_EQ(searchText, "VITAMINA C");
}

struct ProductCase {
  std::string name;
  std::string searchText;
  bool matches;
};

class ProductMatchesByName : public testing::TestWithParam<ProductCase> {};

TEST_P(ProductMatchesByName, FindsTheSearchTextInTheName) {
  DescriptionSet.Nombre = GetParam().name;
  std::string searchText = GetParam().searchText;
  EXPECT_EQ(ProductMatches(searchText, 1), GetParam().matches);
  EXPECT_EQ(DescriptionSet.Nombre, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductMatchesByName,
    testing::Values(ProductCase{"Aspirina 500 mg", "aspirina", true},
                    ProductCase{"JAB\xD3N NEUTRO", "jab\xF3n", true}, ProductCase{"Jab\xF3n neutro", "jab\xF3n", true},
                    ProductCase{"Jab\xF3n neutro", "jabon", false}, ProductCase{"gel a b", "A B", true},
                    ProductCase{"gel a  b", "A B", false}, ProductCase{"jarabe tos", "tos ", false},
                    ProductCase{"50% dto", "50%", true}, ProductCase{"", "a", false},
                    ProductCase{"cualquiera", "", true}));

TEST(ProductMatches, ModesOtherThanOneToFourMatchEveryProductAndKeepTheSearchText) {
  DescriptionSet.Nombre = "Aspirina";
  for (int mode : {0, 5, -1}) {
    std::string searchText = "zz";
    EXPECT_TRUE(ProductMatches(searchText, mode)) << mode;
    EXPECT_EQ(searchText, "zz");
  }
}

}  // namespace
