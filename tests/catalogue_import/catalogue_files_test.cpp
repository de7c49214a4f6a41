// The two CSV files of a shop's catalogue together, and the load script made
// from them.
#include "catalogue_import/catalogue_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogue_import/copy_script.h"

namespace {

namespace fs = std::filesystem;

const std::string kDescriptionHeader =
    "Codigo;Nombre;DescripcionCorta;Marca;FotoG;FotoP;Costo;PVP;IVA;Descuento;Oferta;PlazoEntrega;Stock;"
    "Ponderacion\n";
const std::string kClassificationHeader = "Codigo;Seccion;Familia;Grupo\n";

std::string Description(const std::string& code, const std::string& name) {
  return code + ";" + name + ";;Marca;No;Si;100;1.250;16;0;;24 horas;5;1\n";
}

class CatalogueFolder : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() /
               ("demo-catalogue-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(m_folder / name, std::ios::binary) << bytes;
  }
  Catalogue Read() { return ReadCatalogue(m_folder, m_report); }

  fs::path m_folder;
  CatalogueReport m_report;
};

TEST_F(CatalogueFolder, ReadsBothTablesWhateverTheCaseOfTheFileNames) {
  Write("descripcionproductos.CSV", kDescriptionHeader + Description("100", "Crema d'Ol\xEDva 10%"));
  Write("PRODUCTOS.csv", kClassificationHeader + "100;Dermocosm\xE9tica;FD01-Facial;GD0101-Hidrataci\xF3n\n");
  const Catalogue catalogue = Read();
  ASSERT_TRUE(m_report.errors.empty()) << m_report.errors.kept.front();
  EXPECT_TRUE(m_report.warnings.empty());
  ASSERT_EQ(catalogue.products.size(), 1u);
  EXPECT_EQ(catalogue.products[0].Nombre, "Crema d'Ol\xEDva 10%");
  EXPECT_EQ(catalogue.products[0].PVP, "1.250");
  EXPECT_EQ(catalogue.products[0].Ponderacion, "1");
  ASSERT_EQ(catalogue.classifications.size(), 1u);
  EXPECT_EQ(catalogue.classifications[0].Grupo, "GD0101-Hidrataci\xF3n");
}

TEST_F(CatalogueFolder, RefusesRepeatedEmptyAndBlankEdgedProductCodes) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "A") + Description("200", "B") +
                                        Description("100", "C") + Description("", "D") + Description(" 100", "E") +
                                        Description("300 ", "F"));
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n;S;F;G\n200 ;S;F;G\n");
  Read();
  EXPECT_EQ(m_report.errors.kept,
            (std::vector<std::string>{"DescripcionProductos.csv line 4: Codigo 100 is already on line 2",
                                      "DescripcionProductos.csv line 5: Codigo is empty",
                                      "DescripcionProductos.csv line 6: Codigo \" 100\" has blanks before or after it",
                                      "DescripcionProductos.csv line 7: Codigo \"300 \" has blanks before or after it",
                                      "Productos.csv line 3: Codigo is empty",
                                      "Productos.csv line 4: Codigo \"200 \" has blanks before or after it"}));
}

TEST_F(CatalogueFolder, NamesAMissingFile) {
  Write("DescripcionProductos.csv", kDescriptionHeader);
  Read();
  ASSERT_EQ(m_report.errors.count, 1u);
  EXPECT_TRUE(m_report.errors.kept[0].starts_with("Productos.csv: cannot read ")) << m_report.errors.kept[0];
}

TEST_F(CatalogueFolder, WarnsOfProductsWithoutGroupAndClassificationsWithoutProduct) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "A") + Description("200", "B"));
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n300;S;F;G\n");
  Read();
  EXPECT_TRUE(m_report.errors.empty());
  EXPECT_EQ(m_report.warnings.kept,
            (std::vector<std::string>{
                "Productos.csv line 3: Codigo 300 has no row in DescripcionProductos.csv",
                "DescripcionProductos.csv line 3: Codigo 200 is filed under no group in Productos.csv; its results "
                "row would link to another product's group"}));
}

TEST_F(CatalogueFolder, RefusesMarkupThePagesDoNotAcceptUnlessAllowed) {
  Write("DescripcionProductos.csv",
        kDescriptionHeader + Description("100", "Crema <img src=x onerror=alert(1)>") +
            Description("200", "\"Gel &copy; <b>Sol</b>\"") +
            "300;A;<SCRIPT>x</SCRIPT>;Marca;No;Si;100;1.250;16;0;;24 horas;5;1\n");
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n200;S;F;<a href='JavaScript:go()'>G</a>\n300;S;F;G\n");
  Read();
  EXPECT_EQ(m_report.errors.kept,
            (std::vector<std::string>{
                "DescripcionProductos.csv line 2: Nombre holds the tag <img> at character 7; catalogue values may hold text, entities and <b>, <i>, <br>, <font color face size>, <a href> to an http:, "
                "https: or relative address; remove it, or load it as written with --allow-scripts",
                "DescripcionProductos.csv line 4: DescripcionCorta holds the tag <script> at character 1; catalogue values may hold text, entities and <b>, <i>, <br>, <font color face size>, <a href> to an http:, "
                "https: or relative address; remove it, or load it as written with --allow-scripts",
                "Productos.csv line 3: Grupo holds the scheme JavaScript: in href of <a> at character 4; catalogue values may hold text, entities and <b>, <i>, <br>, <font color face size>, <a href> to an http:, "
                "https: or relative address; remove it, or load it as written with --allow-scripts"}));

  m_report = {};
  const Catalogue catalogue = ReadCatalogue(m_folder, m_report, ScriptValues::Allowed);
  EXPECT_TRUE(m_report.errors.empty());
  ASSERT_EQ(catalogue.products.size(), 3u);
  EXPECT_EQ(catalogue.products[0].Nombre, "Crema <img src=x onerror=alert(1)>");
  EXPECT_EQ(catalogue.products[1].Nombre, "Gel &copy; <b>Sol</b>");
}

TEST(CopyScript, StagesTheDescriptionsForTheSortedWriteAndCopiesTheClassifications) {
  std::ostringstream out;
  CopyScript script(out);
  Product product{};
  product.Codigo = "100";
  product.Nombre = "Gel \"Sol & Mar\" 10% C:\\";
  script.Add(product);
  product.Codigo = "200";
  product.Nombre = "B";
  script.Add(product);
  script.Add(Classification{"100", "Secci\xF3n", "F\\1", ""});
  script.Finish();
  EXPECT_EQ(out.str(),
            "-- The shop catalogue, written by catalogue-import.\n"
            "CREATE TEMPORARY TABLE incoming_descriptions (file_order integer, \"Codigo\" text, \"Nombre\" text, "
            "\"DescripcionCorta\" text, \"Marca\" text, \"FotoG\" text, \"FotoP\" text, \"Costo\" text, "
            "\"PVP\" text, \"IVA\" text, \"Descuento\" text, \"Oferta\" text, \"PlazoEntrega\" text, "
            "\"Stock\" text, \"Ponderacion\" text) ON COMMIT DROP;\n"
            "COPY incoming_descriptions (file_order, \"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", "
            "\"FotoG\", \"FotoP\", \"Costo\", \"PVP\", \"IVA\", \"Descuento\", \"Oferta\", \"PlazoEntrega\", "
            "\"Stock\", \"Ponderacion\") FROM STDIN;\n"
            "1\t100\tGel \"Sol & Mar\" 10% C:\\\\\t\t\t\t\t\t\t\t\t\t\t\t\n"
            "2\t200\tB\t\t\t\t\t\t\t\t\t\t\t\t\n"
            "\\.\n"
            "INSERT INTO \"DescripcionProductos\" (\"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", "
            "\"FotoG\", \"FotoP\", \"Costo\", \"PVP\", \"IVA\", \"Descuento\", \"Oferta\", \"PlazoEntrega\", "
            "\"Stock\", \"Ponderacion\")\n"
            "  SELECT \"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", \"FotoG\", \"FotoP\", \"Costo\", "
            "\"PVP\", \"IVA\", \"Descuento\", \"Oferta\", \"PlazoEntrega\", \"Stock\", \"Ponderacion\"\n"
            "  FROM incoming_descriptions ORDER BY \"FotoP\" DESC, \"Nombre\", file_order;\n"
            "COPY productos (codigo, seccion, familia, grupo) FROM STDIN;\n"
            "100\tSecci\xF3n\tF\\\\1\t\n"
            "\\.\n"
            "ANALYZE productos, \"DescripcionProductos\";\n");
}

}  // namespace
