// The two CSV files of a shop's catalogue together, and the load script made
// from them.
#include "catalogue_import/catalogue_files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_import/copy_script.h"
#include "tests/support/case_name.h"

namespace {

namespace fs = std::filesystem;

// The fourteen description columns, in the order kDescriptionColumns gives them.
const std::string kDescriptionHeader =
    "Codigo;Nombre;DescripcionCorta;Marca;FotoG;FotoP;Costo;PVP;IVA;Descuento;Oferta;PlazoEntrega;Stock;"
    "Ponderacion\n";
const std::string kClassificationHeader = "Codigo;Seccion;Familia;Grupo\n";

// A description row valid in every column, with a price written as 1.250 and the picture flags No
// and Si.
std::string Description(const std::string& code, const std::string& name) {
  return code + ";" + name + ";;Marca;No;Si;100;1.250;16;0;;24 horas;5;1\n";
}

class CatalogueFolder : public testing::Test {
 protected:
  // One folder per test, named from its suite and test; '/' in parameterized names would otherwise
  // make nested folders, and leftovers from an earlier run are removed first.
  void SetUp() override {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("catalogue-") + test.test_suite_name() + "-" + test.name();
    std::replace(name.begin(), name.end(), '/', '-');
    m_folder = fs::temp_directory_path() / name;
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, with no newline translation.
    std::ofstream(m_folder / name, std::ios::binary) << bytes;
  }
  // Every read adds to m_report, so a test that reads twice resets it in between.
  Catalogue Read(const ReadOptions& options = {}) { return ReadCatalogue(m_folder, m_report, options); }

  fs::path m_folder;
  CatalogueReport m_report;
};

// File names are matched whatever their letter case, and values are kept as written: the price
// stays the text 1.250.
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

TEST_F(CatalogueFolder, RefusesRepeatedAndEmptyProductCodes) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "A") + Description("200", "B") +
                                        Description("100", "C") + Description("", "D"));
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n;S;F;G\n200;S;F;G\n");
  Read();
  EXPECT_EQ(m_report.errors.kept,
            (std::vector<std::string>{"DescripcionProductos.csv line 4: Codigo 100 is already on line 2",
                                      "DescripcionProductos.csv line 5: Codigo is empty",
                                      "Productos.csv line 3: Codigo is empty"}));
}

// With only the description file present, one error names the classification file.
TEST_F(CatalogueFolder, NamesAMissingFile) {
  Write("DescripcionProductos.csv", kDescriptionHeader);
  Read();
  ASSERT_EQ(m_report.errors.count, 1u);
  EXPECT_TRUE(m_report.errors.kept[0].starts_with("Productos.csv: cannot read ")) << m_report.errors.kept[0];
}

// A file that is no regular file, or whose reads fail, is an error of its
// own: the import neither stops on it nor waits for a FIFO's writer.
TEST_F(CatalogueFolder, NamesAFileItCannotRead) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "A"));
  const std::string classifications = (m_folder / "Productos.csv").string();
  // A folder in place of the file cannot be read as one.
  fs::create_directory(classifications);
  Read();
  EXPECT_EQ(m_report.errors.kept, std::vector<std::string>{"Productos.csv: cannot read " + classifications});

  fs::remove(classifications);
  // Reading a FIFO with no writer must fail at once rather than block the import.
  ASSERT_EQ(mkfifo(classifications.c_str(), 0600), 0);
  m_report = {};
  Read();
  EXPECT_EQ(m_report.errors.kept, std::vector<std::string>{"Productos.csv: cannot read " + classifications});

  // A regular file every read of which fails: this process's memory, read
  // from address 0.
  fs::remove(classifications);
  fs::create_symlink("/proc/self/mem", classifications);
  // Read by the guess, and by the reader alone.
  for (const auto encoding : {std::optional<TextEncoding>{}, std::optional(TextEncoding::Latin1)}) {
    // The message ends in "to its end" here, telling a read that failed partway from a file that
    // could not be opened.
    m_report = {};
    ReadOptions options;
    options.encoding = encoding;
    Read(options);
    EXPECT_EQ(m_report.errors.kept,
              std::vector<std::string>{"Productos.csv: cannot read " + classifications + " to its end"});
  }
}

// Two candidates for one file are refused together, naming the folder, rather than one being
// chosen.
TEST_F(CatalogueFolder, RefusesTwoFilesWhoseNamesDifferOnlyInCase) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "A"));
  Write("descripcionproductos.CSV", kDescriptionHeader + Description("100", "B"));
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n");
  Read();
  EXPECT_EQ(m_report.errors.kept,
            (std::vector<std::string>{"DescripcionProductos.csv: " + m_folder.string() +
                                      " holds DescripcionProductos.csv and descripcionproductos.CSV, names that differ "
                                      "only in letter case; keep the one to load"}));
}

// With the option, a classified code missing from the descriptions is a warning, not an error;
// warnings of the classification file come first.
TEST_F(CatalogueFolder, WarnsOfProductsWithoutGroupAndOfUnknownProductsWhenAllowed) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "A") + Description("200", "B"));
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n300;S;F;G\n");
  ReadOptions options;
  options.allowUnknownCodes = true;
  Read(options);
  EXPECT_TRUE(m_report.errors.empty());
  EXPECT_EQ(m_report.warnings.kept,
            (std::vector<std::string>{
                "Productos.csv line 3: Codigo 300 has no row in DescripcionProductos.csv",
                "DescripcionProductos.csv line 3: Codigo 200 is filed under no group in Productos.csv; its results "
                "row would link to another product's group"}));
}

// Without the option, each of the three values is refused: the img tag, the cell closed by </td>
// and the unclosed link. With it, all load as written, and only the CSV field's surrounding double
// quotes are removed from the second name.
TEST_F(CatalogueFolder, LoadsMarkupThePagesDoNotAcceptOnlyWhenAllowed) {
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "Crema <img src=x onerror=alert(1)>") +
                                        Description("200", "\"Gel &copy; <b>Sol</b></td>\""));
  Write("Productos.csv", kClassificationHeader + "100;S;F;G\n200;S;F;<a href=x>G\n");
  Read();
  EXPECT_EQ(m_report.errors.count, 3u);
  m_report = {};
  ReadOptions options;
  options.allowScripts = true;
  const Catalogue catalogue = Read(options);
  EXPECT_TRUE(m_report.errors.empty());
  ASSERT_EQ(catalogue.products.size(), 2u);
  EXPECT_EQ(catalogue.products[0].Nombre, "Crema <img src=x onerror=alert(1)>");
  EXPECT_EQ(catalogue.products[1].Nombre, "Gel &copy; <b>Sol</b></td>");
  EXPECT_EQ(catalogue.classifications[1].Grupo, "<a href=x>G");
}

// The catalogue of every kind of markup the import accepts, with genuine
// Latin-1 text; the Chromium test of the demo shop shows it in a results page.
TEST_F(CatalogueFolder, LoadsTheShopsOrdinaryMarkupAsWritten) {
  // The shop's markup catalogue, read with the default options, must pass without any error,
  // warning or note.
  const Catalogue catalogue = ReadCatalogue(TORVANE_MARKUP_CATALOGUE, m_report);
  EXPECT_EQ(m_report.errors.kept, std::vector<std::string>{});
  EXPECT_EQ(m_report.warnings.kept, std::vector<std::string>{});
  EXPECT_EQ(m_report.notes.kept, std::vector<std::string>{});
  ASSERT_EQ(catalogue.products.size(), 16u);
  EXPECT_EQ(catalogue.products[6].Nombre, "Jarabe de prueba \xD1\xBA 5");
  EXPECT_EQ(catalogue.products[12].Nombre, "<b><b><b><b>Prueba</b></b></b></b> en negrita");
}

// Every kind of value the import refuses, each in a catalogue that is good
// but for it, refused with its file, line and what is wrong where.
struct RefusedCase {
  const char* name;
  std::string description;     // a row after the good ones (line 4), or none
  std::string classification;  // a row after the good ones (line 4), or none
  std::string error;           // the one error
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// A description row of product 300, `column` holding `value`.
std::string Row(const std::string& column, const std::string& value) {
  // at throws std::out_of_range for a column name that is not in the map, so a misspelled case
  // fails instead of adding a column.
  std::map<std::string, std::string> values = {
      {"Codigo", "300"}, {"Nombre", "Gel"},   {"DescripcionCorta", ""}, {"Marca", "M"},      {"FotoG", "No"},
      {"FotoP", "Si"},   {"Costo", "80"},     {"PVP", "850"},           {"IVA", "16"},       {"Descuento", "0"},
      {"Oferta", ""},    {"PlazoEntrega", ""}, {"Stock", "5"},          {"Ponderacion", "1"}};
  values.at(column) = value;
  std::string row;
  // The order comes from kDescriptionColumns, not from the map's sorted keys, so the row follows
  // the header.
  for (const DescriptionColumn& c : kDescriptionColumns) row += (row.empty() ? "" : ";") + values.at(std::string(c.name));
  return row + "\n";
}

// Message pieces shared by the expected errors below.
const std::string kAllowed = "catalogue values may hold text, entities and <b>, <i>, <br>, <font color face size>";
const std::string kRemove = "; remove it, or load it as written with --allow-scripts";
const std::string kNotClosed =
    "the page after the value would be inside it; a value closes every tag it opens, innermost first, and nothing "
    "else" + kRemove;
const std::string kClosesThePage =
    "it would close an element of the page around the value (a cell, a row, the table, the basket's form, the link)" +
    kRemove;
const std::string kPriceForm =
    "pesetas in digits (at most nine), a dot before each group of three and a comma before decimals (850, 1.250 "
    "or 12,50)";
const std::string kLine4 = "DescripcionProductos.csv line 4: ";
const std::string kClassificationLine4 = "Productos.csv line 4: ";

class RefusedValue : public CatalogueFolder, public testing::WithParamInterface<RefusedCase> {};

// Both good products are classified, so the one case row is the only source of an error.
TEST_P(RefusedValue, IsNamedWithItsPlace) {
  const RefusedCase& c = GetParam();
  Write("DescripcionProductos.csv",
        kDescriptionHeader + Description("100", "Crema") + Description("200", "Gel") + c.description);
  Write("Productos.csv", kClassificationHeader + "100;S;FD01-F;GD0101-G\n200;S;FD01-F;GD0101-G\n" + c.classification);
  Read();
  EXPECT_EQ(m_report.errors.kept, std::vector<std::string>{c.error});
}

// Positions count from 1: in "Gel </form>" the '<' is the fifth character. In "<b><i>Gel</b></i>"
// the </b> comes while <i> is still open, so <i> at character 4 is the one left unclosed. "12.50"
// is refused because a dot only groups thousands. Line columns count characters over the whole
// line: "300;Gel 5 " fills columns 1 to 10, putting the sign at 11.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValue,
    testing::Values(
        // Markup that closes, opens or moves an element of the page around it.
        RefusedCase{"NameClosingTheForm", Row("Nombre", "Gel </form>"), "",
                    kLine4 + "Nombre holds at character 5 the end tag </form>, whose start tag is not in the value; " +
                        kClosesThePage},
        RefusedCase{"DescriptionClosingTheCell", Row("DescripcionCorta", "Gel</td></tr>"), "",
                    kLine4 + "DescripcionCorta holds at character 4 the end tag </td>, whose start tag is not in the "
                             "value; " + kClosesThePage},
        RefusedCase{"FamilyEndingTheTable", "",
                    "100;S;FD01-Gel</a></td></tr></table><font size=7 color=green>Gigante;GD0101-G\n",
                    kClassificationLine4 + "Familia holds at character 9 the end tag </a>, whose start tag is not in "
                                           "the value; " + kClosesThePage},
        RefusedCase{"GroupLeftBoldItalic", "", "100;S;FD01-F;GD0101-G</font></a></td></tr></table><b><i>x\n",
                    kClassificationLine4 + "Grupo holds at character 9 the end tag </font>, whose start tag is not "
                                           "in the value; " + kClosesThePage},
        RefusedCase{"NameWithBoldLeftOpen", Row("Nombre", "<b>Gel"), "",
                    kLine4 + "Nombre holds at character 1 the tag <b>, which the value does not close; " + kNotClosed},
        RefusedCase{"BrandWithFontLeftOpen", Row("Marca", "<font size=7 color=orange>M"), "",
                    kLine4 + "Marca holds at character 1 the tag <font>, which the value does not close; " + kNotClosed},
        RefusedCase{"NameWithTagsClosedInTheWrongOrder", Row("Nombre", "<b><i>Gel</b></i>"), "",
                    kLine4 + "Nombre holds at character 4 the tag <i>, which the value does not close; " + kNotClosed},
        RefusedCase{"NameEndingInsideATag", Row("Nombre", "Gel <font color=red"), "",
                    kLine4 + "Nombre holds at character 5 the tag <font> left open at the value's end; the page's "
                             "markup after the value would become part of it" + kRemove},
        RefusedCase{"DescriptionWithALink", Row("DescripcionCorta", "Ver <a href=https://example.com>web</a>"), "",
                    kLine4 + "DescripcionCorta holds at character 5 the tag <a>; " + kAllowed + kRemove},
        RefusedCase{"AttributeWrittenTwice", Row("Nombre", "<font color=red color=blue>Gel</font>"), "",
                    kLine4 + "Nombre holds at character 17 the attribute color of <font>, written twice; the browser "
                             "keeps only its first value" + kRemove},
        // Prices the basket cannot read, and the other numbers and flags.
        RefusedCase{"PriceInWords", Row("PVP", "gratis"), "",
                    kLine4 + "PVP \"gratis\" is no price the basket can read: " + kPriceForm},
        RefusedCase{"PriceInMarkup", Row("PVP", "<font size=7 color=orange>9.999</font>"), "",
                    kLine4 + "PVP \"<font size=7 color=orange>9.999</font>\" is no price the basket can read: " +
                        kPriceForm},
        RefusedCase{"PriceWithADecimalPoint", Row("PVP", "12.50"), "",
                    kLine4 + "PVP \"12.50\" is no price the basket can read: " + kPriceForm},
        RefusedCase{"PriceMissing", Row("PVP", ""), "", kLine4 + "PVP is empty; the basket needs a price: " + kPriceForm},
        RefusedCase{"OfferOfBlanks", Row("Oferta", " "), "",
                    kLine4 + "Oferta \" \" is no price the basket can read: " + kPriceForm +
                        "; empty when there is no offer"},
        RefusedCase{"CostInWords", Row("Costo", "n/d"), "", kLine4 + "Costo \"n/d\" is no amount: " + kPriceForm},
        RefusedCase{"VatWithPercentSign", Row("IVA", "16%"), "",
                    kLine4 + "IVA \"16%\" is no percentage: a number from 0 to 100, decimals after a comma (16 or 4,5)"},
        RefusedCase{"DiscountOverAHundred", Row("Descuento", "150"), "",
                    kLine4 + "Descuento \"150\" is no percentage: a number from 0 to 100, decimals after a comma (16 "
                             "or 4,5)"},
        RefusedCase{"NegativeStock", Row("Stock", "-3"), "",
                    kLine4 + "Stock \"-3\" is no whole number: digits only, without a leading zero (0 or 72)"},
        RefusedCase{"WeightWithDecimals", Row("Ponderacion", "2,5"), "",
                    kLine4 + "Ponderacion \"2,5\" is no whole number: digits only, without a leading zero (0 or 72)"},
        RefusedCase{"PhotoFlagInLowerCase", Row("FotoP", "si"), "",
                    kLine4 + "FotoP \"si\" must be Si or No: the page shows the picture only for Si or SI"},
        RefusedCase{"PhotoFlagWithAnAccent", Row("FotoG", "S\xED"), "",
                    kLine4 + "FotoG \"S\xED\" must be Si or No: the page shows the picture only for Si or SI"},
        // Codes holding blank or invisible bytes, and rows of unknown products.
        RefusedCase{"CodeWithATrailingNoBreakSpace", Row("Codigo", "100\xA0"), "",
                    kLine4 + "Codigo \"100\xA0\" holds a blank or invisible byte (0xA0) at character 4; two codes "
                             "that look the same would be two products"},
        RefusedCase{"CodeWithASpaceInside", Row("Codigo", "1 00"), "",
                    kLine4 + "Codigo \"1 00\" holds a blank or invisible byte (0x20) at character 2; two codes that "
                             "look the same would be two products"},
        RefusedCase{"CodeWithASoftHyphen", Row("Codigo", "10\xAD" "0"), "",
                    kLine4 + "Codigo \"10\xAD" "0\" holds a blank or invisible byte (0xAD) at character 3; two codes "
                             "that look the same would be two products"},
        RefusedCase{"ClassifiedCodeWithATrailingSpace", "", "100 ;S;FD01-F;GD0101-G\n",
                    kClassificationLine4 + "Codigo \"100 \" holds a blank or invisible byte (0x20) at character 4; "
                                           "two codes that look the same would be two products"},
        RefusedCase{"UnknownProduct", "", "999;S;FD01-F;GD0101-G\n",
                    kClassificationLine4 + "Codigo 999 has no row in DescripcionProductos.csv, so its family and "
                                           "group would show as a category without it; correct the code, or load it "
                                           "anyway with --allow-unknown-codes"},
        // Characters Latin-1 cannot hold, in a UTF-8 and in a Windows-1252 file.
        RefusedCase{"EuroSignInUtf8", Row("Nombre", "Gel 5 \xE2\x82\xAC"), "",
                    kLine4 + "the character U+20AC at column 11 has no Latin-1 form; replace it, or in a text value "
                             "write it as the entity &#8364;"},
        RefusedCase{"QuotesInWindows1252", Row("Nombre", "Gel \x93Sol\x94"), "",
                    kLine4 + "the character U+201C (Windows-1252 byte 0x93) at column 9 has no Latin-1 form; replace "
                             "it, or in a text value write it as the entity &#8220;"}),
    CaseName());

// Files whose encoding the guess must get right, or --encoding names.
TEST_F(CatalogueFolder, ReadsEachFileInTheEncodingOfTheWholeFile) {
  // Latin-1 whose only letters beyond ASCII form a UTF-8 pair (D1 BA).
  Write("DescripcionProductos.csv", kDescriptionHeader + Description("100", "Jarabe N\xD1\xBA 5"));
  // UTF-8 with a byte order mark.
  Write("Productos.csv", "\xEF\xBB\xBF" + kClassificationHeader + "100;S;FD01-F;GD0101-Hidrataci\xC3\xB3n\n");
  // Each file's encoding is guessed from the whole file: only the UTF-8 file gets a note, and its
  // letter is loaded as a single Latin-1 byte.
  Catalogue catalogue = Read();
  EXPECT_TRUE(m_report.errors.empty()) << m_report.errors.kept.front();
  EXPECT_EQ(m_report.notes.kept,
            std::vector<std::string>{"Productos.csv is read as UTF-8 (guessed from the whole file; --encoding chooses "
                                     "another) and loaded as Latin-1"});
  ASSERT_EQ(catalogue.products.size(), 1u);
  EXPECT_EQ(catalogue.products[0].Nombre, "Jarabe N\xD1\xBA 5");
  ASSERT_EQ(catalogue.classifications.size(), 1u);
  EXPECT_EQ(catalogue.classifications[0].Grupo, "GD0101-Hidrataci\xF3n");

  // Forcing UTF-8 reads the description file's byte pair as one character with no Latin-1 form, at
  // column 13 after "100;Jarabe N".
  m_report = {};
  ReadOptions options;
  options.encoding = TextEncoding::Utf8;
  catalogue = Read(options);
  EXPECT_EQ(m_report.errors.kept.front(),
            "DescripcionProductos.csv line 2: the character U+047A at column 13 has no Latin-1 form; replace it, or "
            "in a text value write it as the entity &#1146;");
}

// Descriptions go through a temporary table carrying their file order, so that the insert sorts by
// FotoP and Nombre and keeps file order between equal rows; classifications are copied as they
// come.
TEST(CopyScript, StagesTheDescriptionsForTheSortedWriteAndCopiesTheClassifications) {
  std::ostringstream out;
  CopyScript script(out);
  // Value-initialized, so unset fields are empty; the second Add reuses the object with only
  // Codigo and Nombre changed.
  Product product{};
  product.Codigo = "100";
  product.Nombre = "Gel \"Sol & Mar\" 10% C:\\";
  script.Add(product);
  product.Codigo = "200";
  product.Nombre = "B";
  script.Add(product);
  script.Add(Classification{"100", "Secci\xF3n", "F\\1", ""});
  script.Finish();
  // Backslashes are doubled for the COPY text format, while quotes, & and % pass unchanged; an
  // empty field is an empty string between tabs, so each description line has 14 tabs for its 15
  // fields.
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
