/*
 * Checks WriteProductRow, which writes one basket form for the product held in DescriptionSet and
 * filed under ClassificationSet.Seccion; the ordinal only numbers the form and its fields. The
 * fixture sets a complete product before each test, and Row captures what the call writes, so each
 * test changes only the fields it is about. The cases cover the product page link, the picture
 * flag, list and offer prices, empty fields, and how each value is escaped in each place it is
 * written.
 */
#include "search_page/product_row.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue_objects.h"
#include "tests/search_page/page_capture.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ProductRow : public testing::Test {
 protected:
  void SetUp() override {
    DescriptionSet.Codigo = "P001";
    DescriptionSet.Nombre = "Aspirina 500";
    DescriptionSet.DescripcionCorta = "20 comprimidos";
    DescriptionSet.FotoP = "Si";
    DescriptionSet.PVP = "1.250";
    DescriptionSet.Oferta = "";
    ClassificationSet.Seccion = "030201 Analgesicos";
  }

  static std::string Row(int ordinal = 1) {
    return CapturePage([=] { WriteProductRow(ordinal); });
  }
};

TEST_F(ProductRow, LinksPictureNameAndMoreInformationToTheProductPage) {
  const std::string row = Row();
  // The product page name is the first seven characters of Seccion, here "030201 " with its space,
  // followed by the code. The top frame page is arriba plus the second character of Seccion, here
  // 3.
  const std::string link =
      "<a href=\"javascript:top.Dcha.Centro.location='../Ostrel/030201 P001.htm';"
      "javascript:top.Dcha.Arriba.location='../arriba3.htm'\">";
  EXPECT_THAT(row, StartsWith("        <tr> \r\n          <form name=prod1 method=post"));
  EXPECT_THAT(row, HasSubstr("\r\n                     " + link +
                             "<img src=\"../images_productos/P001.gif\" width=\"55\" height=\"55\" border=\"0\"> </a>"));
  EXPECT_THAT(row, HasSubstr("\r\n                     " + link + "Aspirina 500 </a> </span></b><br>"
                             "<span class=\"text\">20 comprimidos              </span><br>\r\n"));
  EXPECT_THAT(row, HasSubstr("sans-serif\">[" + link + "m&aacute;s \r\n"));
  EXPECT_THAT(row, HasSubstr("<td width=\"100%\" colspan=\"2\">"));
  EXPECT_THAT(row, EndsWith("        <!--------LINIA-------------> \r\n\r\n"));
}

TEST_F(ProductRow, OrdinalNamesTheFormAndEveryFieldItPasses) {
  const std::string row = Row(16);
  EXPECT_THAT(row, HasSubstr("<form name=prod16 method=post action=\"javascript:AnadeProductoACestaReserva( "
                             "this.document.prod16.num16.value,this.document.prod16.code16.value,"
                             "this.document.prod16.name16.value,this.document.prod16.precio16.value );\">"));
  EXPECT_THAT(row, HasSubstr("<input type=\"text\" name=num16 size=2 maxlength=2 value=1>\r\n"));
  EXPECT_THAT(row, HasSubstr("\r\n               <input type=hidden name=code16 value='030201 P001.htm'>"
                             "\r\n               <input type=hidden name=name16 value='Aspirina 500'>"
                             "\r\n               <input type=hidden name=precio16 value='1250'>"));
}

struct PhotoCase {
  const char* flag;
  bool ownPicture;
};

class ProductRowPhoto : public ProductRow, public testing::WithParamInterface<PhotoCase> {};

// Only the exact values Si and SI select the product's own picture. Other case mixes, a trailing
// space, No and empty all fall back to the shop's common picture.
TEST_P(ProductRowPhoto, ShowsTheOwnPictureOnlyForSiOrSI) {
  DescriptionSet.FotoP = GetParam().flag;
  const std::string picture = GetParam().ownPicture ? "images_productos/P001.gif" : "images_productos/Torvane.gif";
  EXPECT_THAT(Row(), HasSubstr(picture));
}

INSTANTIATE_TEST_SUITE_P(Flags, ProductRowPhoto,
                         testing::Values(PhotoCase{"Si", true}, PhotoCase{"SI", true}, PhotoCase{"si", false},
                                         PhotoCase{"sI", false}, PhotoCase{"SI ", false}, PhotoCase{"No", false},
                                         PhotoCase{"", false}));

TEST_F(ProductRow, WithoutOfferShowsTheListPriceAndBasketsIt) {
  DescriptionSet.PVP = "1.234.567";
  const std::string row = Row();
  EXPECT_THAT(row, HasSubstr("class=\"text\">1.234.567              pts<br><b></font></td>\r\n"));
  // The basket price is the list price with its dots removed, so 1.234.567 becomes 1234567, while
  // the page shows the price as stored.
  EXPECT_THAT(row, HasSubstr("name=precio1 value='1234567'>"));
  EXPECT_THAT(row, Not(HasSubstr("<strike>")));
}

TEST_F(ProductRow, WithOfferStrikesTheListPriceAndBasketsTheOffer) {
  DescriptionSet.Oferta = "1.100,5";
  const std::string row = Row();
  // With an offer, the list price is struck through and the basket takes the offer. Dots are
  // removed but the comma stays, so 1.100,5 becomes 1100,5.
  EXPECT_THAT(row, HasSubstr("class=\"text\"><strike>1.250              pts</strike><br><b>1.100,5 pts</b></font></td>"));
  EXPECT_THAT(row, HasSubstr("name=precio1 value='1100,5'>"));
}

TEST_F(ProductRow, OfferOfSpacesCountsAsAnOffer) {
  DescriptionSet.Oferta = " ";
  // Any non-empty Oferta counts as an offer, so a single space still strikes the list price and
  // shows as two spaces before pts.
  EXPECT_THAT(Row(), HasSubstr("<strike>1.250              pts</strike><br><b>  pts</b>"));
}

TEST_F(ProductRow, EmptyPriceAndDescriptionLeaveTheirPlacesEmpty) {
  DescriptionSet.PVP = "";
  DescriptionSet.DescripcionCorta = "";
  const std::string row = Row();
  // With no description, the <br> before its span is left out, while the span and its padding
  // remain.
  EXPECT_THAT(row, HasSubstr("Aspirina 500 </a> </span></b><span class=\"text\">              </span><br>"));
  EXPECT_THAT(row, HasSubstr("class=\"text\">              pts<br><b>"));
  EXPECT_THAT(row, HasSubstr("name=precio1 value=''>"));
}

TEST_F(ProductRow, ShortOrEmptyGroupTextIsUsedWholeInThePageName) {
  ClassificationSet.Seccion = "0302";
  // Shorter group text is used whole with no space added. Empty text leaves the code alone and
  // keeps the top frame on arriba.htm with no character appended.
  EXPECT_THAT(Row(), HasSubstr("location='../Ostrel/0302P001.htm';javascript:top.Dcha.Arriba.location='../arriba3.htm'"));
  ClassificationSet.Seccion = "";
  const std::string row = Row();
  EXPECT_THAT(row, HasSubstr("location='../Ostrel/P001.htm';javascript:top.Dcha.Arriba.location='../arriba.htm'"));
  EXPECT_THAT(row, HasSubstr("name=code1 value='P001.htm'>"));
}

// Quotes cannot leave the basket fields or the picture source; codes reach the
// JavaScript string as their own bytes; names are written as the shop's markup.
TEST_F(ProductRow, HostileValuesStayInsideTheirAttributesAndStrings) {
  DescriptionSet.Codigo = "P'1\"%\\&";
  DescriptionSet.Nombre = "Crema \"><script>x('%d')</script> & 'Sol'";
  DescriptionSet.PVP = "1.2'5\"";
  ClassificationSet.Seccion = "0'0201";
  const std::string row = Row();
  // Inside the JavaScript location string, a quote is backslash-escaped, a double quote becomes
  // &quot;, % becomes %25, a backslash is doubled and & becomes &amp;. The quote taken as the
  // second character of Seccion lands escaped in the top frame page name.
  EXPECT_THAT(row, HasSubstr("location='../Ostrel/0\\'0201P\\'1&quot;%25\\\\&amp;.htm';"
                             "javascript:top.Dcha.Arriba.location='../arriba\\'.htm'\">"));
  EXPECT_THAT(row, HasSubstr("<img src=\"../images_productos/P&#39;1&quot;%\\&.gif\""));
  // In the single-quoted attributes, both quote kinds become entities while %, the backslash and &
  // stay. The price loses its dots before it is escaped.
  EXPECT_THAT(row, HasSubstr("name=code1 value='0&#39;0201P&#39;1&quot;%\\&.htm'>"));
  EXPECT_THAT(row, HasSubstr("name=name1 value='Crema &quot;><script>x(&#39;%d&#39;)</script> & &#39;Sol&#39;'>"));
  EXPECT_THAT(row, HasSubstr("name=precio1 value='12&#39;5&quot;'>"));
  // The name shown as link text is written raw, script tag and all.
  EXPECT_THAT(row, HasSubstr("\">Crema \"><script>x('%d')</script> & 'Sol' </a>"));
}

}  // namespace
