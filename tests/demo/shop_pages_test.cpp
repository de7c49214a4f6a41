// The files made from the catalogue: one page for every name a results page
// links to, pictures only for the photo flags the results page honours, and
// values that reach the pages' attributes, scripts and the offers template
// intact.
#include "demo/tools/shop_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills only the fields the pages use. PVP is always "1.250", so a product without an offer goes
// to the basket as "1250".
Product MakeProduct(const std::string& code, const std::string& name, const std::string& photo,
                    const std::string& offer = "") {
  Product product{};
  product.Codigo = code;
  product.Nombre = name;
  product.FotoP = photo;
  product.PVP = "1.250";
  product.Oferta = offer;
  return product;
}

class ShopPages : public testing::Test {
 protected:
  // Each product tests one case. "100" has a photo and an offer. "200" has the flag "si" and an
  // apostrophe. "300" has no classification. "../x" cannot be a file name. "400" has one-letter
  // family and group texts.
  ShopPages() {
    m_catalogue.products = {
        MakeProduct("100", "Crema urea 10%", "Si", "1.000"),
        MakeProduct("200", "B\xE1lsamo L'Abeille", "si"),
        MakeProduct("300", "Hidden", "SI"),
        MakeProduct("../x", "Escape", "Si"),
        MakeProduct("400", "Short group", "No"),
    };
    // Rows tie a product code to a section name and to family and group texts shaped code-name.
    // "200" is filed under two groups, so it gets two pages.
    m_catalogue.classifications = {
        {"100", "Dermocosm\xE9tica", "FD01-Facial", "GD0101-Hidrataci\xF3n"},
        {"200", "Dermocosm\xE9tica", "FD01-Facial", "GD0101-Hidrataci\xF3n"},
        {"200", "Higiene", "FH02-Ba\xF1o", "GH0201-Gel"},
        {"../x", "Higiene", "FH02-Ba\xF1o", "GH0201-Gel"},
        {"400", "Varios", "F", "G"},
    };
    // Built once per test. Warnings collect what MakeShopPages refused.
    m_files = MakeShopPages(m_catalogue, m_warnings);
  }

  // On a missing path, records the failure and returns an empty string. Later find() calls then
  // simply miss instead of reading end().
  const std::string& File(const std::string& path) {
    // Static, so the returned reference outlives the call.
    static const std::string kMissing;
    const auto found = m_files.find(path);
    EXPECT_NE(found, m_files.end()) << path;
    return found == m_files.end() ? kMissing : found->second;
  }

  Catalogue m_catalogue;
  std::vector<std::string> m_warnings;
  SiteFiles m_files;
};

TEST_F(ShopPages, MakesEveryPageTheResultsPageLinksTo) {
  // The page names follow the text rules. The group "GD0101-Hidrataci\xF3n" keeps 7 characters,
  // giving "GD0101-100", while the group "G" gives "G400". The family code "FD01" yields the key
  // "D" at position 1, hence "arribaD.htm". The family "F" has no key, hence plain "arriba.htm".
  for (const char* path : {"Ostrel/GD0101-100.htm",
                           "Ostrel/GD0101-200.htm",
                           "Ostrel/GH0201-200.htm",
                           "Ostrel/G400.htm",
                           "Ostrel/FD01.htm",
                           "Ostrel/FH02.htm",
                           "Ostrel/F.htm",
                           "Ostrel/GD0101.htm",
                           "Ostrel/GH0201.htm",
                           "Ostrel/G.htm",
                           "arriba.htm",
                           "arribaD.htm",
                           "arribaH.htm",
                           "menu.htm",
                           "tienda/Plantillas/08-Ofertas.txt",
                           "images/nil.gif",
                           "images_frames/nil.gif",
                           "images_frames/bola.gif",
                           "images_frames/carrito.gif",
                           "images_productos/Torvane.gif"}) {
    EXPECT_TRUE(m_files.contains(path)) << path;
  }
  // The section name reaches its top frame with its Latin-1 byte intact.
  EXPECT_NE(File("arribaD.htm").find("Dermocosm\xE9tica"), std::string::npos);
  // The family page links each group by code and shows the name read from position 7.
  EXPECT_NE(File("Ostrel/FD01.htm").find("<a href=\"GD0101.htm\">Hidrataci\xF3n</a>"), std::string::npos);
}

TEST_F(ShopPages, DrawsPicturesOnlyForTheFlagsSiAndSI) {
  EXPECT_TRUE(m_files.contains("images_productos/100.gif"));
  EXPECT_FALSE(m_files.contains("images_productos/200.gif"));  // "si"
  // The flag "SI" would draw the picture, but product 300 has no group page, so no picture is
  // made.
  EXPECT_FALSE(m_files.contains("images_productos/300.gif"));  // filed under no group: no page shows it
  EXPECT_FALSE(m_files.contains("images_productos/400.gif"));
  const std::string& gif = File("images_productos/100.gif");
  ASSERT_GT(gif.size(), 13u);
  // Header bytes: "GIF89a", then width and height as little-endian 16-bit values.
  EXPECT_EQ(gif.substr(0, 10), std::string("GIF89a\x37\0\x37\0", 10));  // 55 x 55
  // 0x3B is the GIF trailer byte, so the picture is complete.
  EXPECT_EQ(gif.back(), '\x3B');
}

TEST_F(ShopPages, MakesNoFileForACodeThatIsNoFileName) {
  // No written path contains "..", and exactly one warning names the refused code.
  for (const auto& [path, content] : m_files) EXPECT_EQ(path.find(".."), std::string::npos) << path;
  ASSERT_EQ(m_warnings.size(), 1u);
  EXPECT_NE(m_warnings[0].find("../x"), std::string::npos) << m_warnings[0];
}

TEST_F(ShopPages, HandsTheBasketTheSameValuesAsTheResultsPage) {
  const std::string& offer = File("Ostrel/GD0101-100.htm");
  EXPECT_NE(offer.find("name=\"pagina\" value=\"GD0101-100.htm\""), std::string::npos);
  // The offer "1.000" beats PVP "1.250" and loses its dot.
  EXPECT_NE(offer.find("name=\"precio\" value=\"1000\""), std::string::npos);  // the offer, dots dropped
  const std::string& quoted = File("Ostrel/GH0201-200.htm");
  // The apostrophe becomes &#39; so it cannot end the attribute, and the Latin-1 byte stays.
  EXPECT_NE(quoted.find("name=\"nombre\" value=\"B\xE1lsamo L&#39;Abeille\""), std::string::npos);
  EXPECT_NE(quoted.find("name=\"precio\" value=\"1250\""), std::string::npos);
}

TEST_F(ShopPages, WritesPercentSignsOfTheOffersTemplateAsPairs) {
  const std::string& offers = File("tienda/Plantillas/08-Ofertas.txt");
  EXPECT_NE(offers.find("<b>Crema urea 10%%</b>"), std::string::npos) << offers;
  // Each '%' must be followed by a second one. The search resumes 2 past it, so the pair in "10%%"
  // is checked once.
  for (std::size_t at = offers.find('%'); at != std::string::npos; at = offers.find('%', at + 2)) {
    ASSERT_EQ(offers[at + 1], '%') << "lone % at " << at << " in " << offers;
  }
  // The offers template opens the same product page and top frame as the results page does.
  EXPECT_NE(offers.find("javascript:top.Dcha.Centro.location='../Ostrel/GD0101-100.htm';"
                        "javascript:top.Dcha.Arriba.location='../arribaD.htm'"),
            std::string::npos)
      << offers;
}

}  // namespace
