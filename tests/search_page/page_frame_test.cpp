/*
 * Captures each fixed piece of the search page's frame and checks both its own landmarks and the
 * rules every fragment shares on the wire. Each FragmentCase pairs a writer that takes no
 * arguments with a matcher for the whole captured text. One parameterised test applies that
 * matcher and then the shared checks, so a new fragment needs only a new entry in the list.
 */
#include "search_page/page_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search_page/page_capture.h"
#include "tests/support/case_name.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// What each frame fragment must put on the wire: its landmarks, a "%%" of the
// fixed text as one "%", every line end as CR LF, and the Latin-1 letters as
// single bytes (a UTF-8 "¿" would arrive as C2 BF).
struct FragmentCase {
  // Description that CaseName turns into the test name, for example "page header" into
  // page_header, and that PrintTo shows in failure messages.
  const char* name;
  void (*write)();
  testing::Matcher<std::string> written;
};
// Lets gtest print a case by its name rather than as raw bytes of the function pointer and
// matcher.
void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.name; }

class PageFrame : public testing::TestWithParam<FragmentCase> {};

TEST_P(PageFrame, WritesItsTextOnTheWire) {
  const std::string page = CapturePage(GetParam().write);
  EXPECT_THAT(page, GetParam().written);
  // A surviving "%%" would show that fixed text reached the stream without being collapsed to one
  // "%".
  EXPECT_EQ(page.find("%%"), std::string::npos);
  // Walks every line feed. The ASSERT stops the test before page[i - 1] could read in front of the
  // first byte, which would happen if a page opened with a bare line feed.
  for (std::size_t i = page.find('\n'); i != std::string::npos; i = page.find('\n', i + 1)) {
    ASSERT_GT(i, 0u);
    EXPECT_EQ(page[i - 1], '\r') << page;
  }
  // 0xC2 and 0xC3 are the UTF-8 lead bytes for every Latin-1 letter, so either byte means some
  // text was not written as single Latin-1 bytes.
  EXPECT_EQ(page.find('\xC2'), std::string::npos) << "UTF-8 in the page text";
  EXPECT_EQ(page.find('\xC3'), std::string::npos) << "UTF-8 in the page text";
}

INSTANTIATE_TEST_SUITE_P(
    Fragments, PageFrame,
    testing::Values(
        FragmentCase{"page header", WritePageHeader,
                     AllOf(StartsWith("<html>\r\n<head>\r\n<title>Torvane</title>\r\n"),
                           HasSubstr("<script language='JavaScript' src='ccompra.js'>\r\n</script>"),
                           HasSubstr("top.Dcha.Arriba.location='../arriba.htm';"),
                           EndsWith("<table width=\"638\" align=top valign=top border=\"0\" cellspacing=\"8\" "
                                    "cellpadding=\"0\">\r\n  <tr>\r\n    <td>\r\n"))},
        FragmentCase{"page footer", WritePageFooter,
                     testing::Eq("  </tr>\r\n</table>\r\n</body>\r\n</html>\r\n")},
        FragmentCase{"results header", WriteResultsHeader,
                     AllOf(StartsWith("     <table width=\"100%\" border=\"0\" cellspacing=\"5\""),
                           HasSubstr("&nbsp;RESULTADO DE LA B&Uacute;SQUEDA</td>"))},
        FragmentCase{"categories header", WriteCategoriesHeader, HasSubstr(">LISTADO POR CATEGOR&Iacute;AS</td>")},
        FragmentCase{"products header", WriteProductsHeader,
                     AllOf(HasSubstr(">LISTADO POR PRODUCTOS</td>"), HasSubstr("<td width=\"100%\" colspan=\"2\">"),
                           HasSubstr("<b>Producto</b>"), HasSubstr("<b>Precio</b>"), HasSubstr("<b>Cantidad</b>"),
                           HasSubstr("<b>Comprar</b>"))},
        FragmentCase{"request note", WriteProductRequestNote,
                     AllOf(HasSubstr("\xBF Todav\xED" "a no has encontrado lo que buscabas? Haz clic "
                                     "<a href=\"..\\loquebuscabas.htm\"><b>AQUI</b></a>"),
                           EndsWith("         </table><br>\r\n"))},
        FragmentCase{"no results page", WriteNoResultsPage,
                     AllOf(StartsWith("\r\n<body bgcolor='#FFFFFF'"), HasSubstr("height='100%'"),
                           HasSubstr("se han encontrado resultados en la b\xFAsqueda. Int\xE9ntelo de nuevo."),
                           EndsWith("         </table><br>\r\n"))},
        FragmentCase{"data source message", WriteDataSourceMessage,
                     testing::Eq("No ha sido posible acceder a la base de datos<br>")}),
    CaseName());

}  // namespace
