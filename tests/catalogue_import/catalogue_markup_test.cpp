// Which markup a catalogue value may hold, parsed as a browser parses it: a
// table of values refused (where the first refused markup starts and what it
// is), the tricks a word filter misses among them, and a table of values the
// shop's catalogues hold, which pass.
#include "catalogue_import/catalogue_markup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace {

struct RefusedCase {
  const char* name;
  std::string value;
  std::size_t character;
  std::string what;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedMarkup : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMarkup, IsNamedWhereItStarts) {
  const RefusedCase& c = GetParam();
  const auto markup = FindDisallowedMarkup(c.value);
  ASSERT_TRUE(markup.has_value()) << c.value;
  EXPECT_EQ(markup->character, c.character);
  EXPECT_EQ(markup->what, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedMarkup,
    testing::Values(
        RefusedCase{"ScriptTag", "<script>alert(1)</script>", 1, "the tag <script>"},
        RefusedCase{"ScriptTagAfterLatin1Text", "Crema \xE1\xE9 <SCRIPT src=x.js></SCRIPT>", 10, "the tag <script>"},
        RefusedCase{"EventHandler", "Crema <img src=x onerror=alert(1)>", 7, "the tag <img>"},
        RefusedCase{"EventHandlerOnAnAllowedTag", "<b ONMOUSEOVER =alert(1)>Gel</b>", 4,
                    "the attribute onmouseover of <b>"},
        RefusedCase{"SvgOnload", "<svg/onload=alert(1)>", 1, "the tag <svg>"},
        RefusedCase{"IframeSrcdocWithEscapedScript",
                    "<iframe srcdoc=\"&lt;script&gt;parent.document.title='X'&lt;/script&gt;\"></iframe>", 1,
                    "the tag <iframe>"},
        RefusedCase{"IframeDataUrl", "<iframe src=\"data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==\">", 1,
                    "the tag <iframe>"},
        RefusedCase{"BaseHref", "<base href=\"http://elsewhere.example/\">", 1, "the tag <base>"},
        RefusedCase{"JavascriptUrl", "<a href=\"JavaScript:alert(1)\">Gel</a>", 4,
                    "the scheme JavaScript: in href of <a>"},
        RefusedCase{"JavascriptColonEntity", "<a href=\"javascript&colon;alert(1)\">Gel</a>", 4,
                    "the scheme javascript: in href of <a>"},
        RefusedCase{"JavascriptDecimalColon", "<a href=\"javascript&#58;alert(1)\">Gel</a>", 4,
                    "the scheme javascript: in href of <a>"},
        RefusedCase{"JavascriptHexLetter", "<a href=\"jav&#x61;script:alert(1)\">Gel</a>", 4,
                    "the scheme javascript: in href of <a>"},
        RefusedCase{"JavascriptLineBreakEntity", "<a href=\"java&#10;script:alert(1)\">Gel</a>", 4,
                    "the scheme javascript: in href of <a>"},
        RefusedCase{"JavascriptLeadingBlanks", "<a href=\"  javascript:alert(1)\">Gel</a>", 4,
                    "the scheme javascript: in href of <a>"},
        RefusedCase{"Vbscript", "<a href='vbscript:msgbox(1)'>Gel</a>", 4, "the scheme vbscript: in href of <a>"},
        RefusedCase{"DataUrlInALink", "<a href=data:text/html,x>Gel</a>", 4, "the scheme data: in href of <a>"},
        RefusedCase{"StyleAttribute", "<font style=\"background:url(x)\">Gel</font>", 7,
                    "the attribute style of <font>"},
        RefusedCase{"Comment", "Gel <!-- x -->", 5, "a comment"},
        RefusedCase{"TagLeftOpen", "Gel <font color=\"red", 21, "a tag or comment left open at its end"},
        RefusedCase{"CommentLeftOpen", "Gel <!-- x", 5, "a comment"}),
    CaseName());

class AcceptedMarkup : public testing::TestWithParam<std::string> {};

TEST_P(AcceptedMarkup, Passes) {
  const auto markup = FindDisallowedMarkup(GetParam());
  EXPECT_FALSE(markup.has_value()) << markup->what << " at " << markup->character;
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, AcceptedMarkup,
    testing::Values("Paracetamol Torvane 650 mg 20 comprimidos", "Crema \"Sol & Mar\" 10% < 20 > 5",
                    "B\xE1lsamo labial L'Abeille", "Crema &copy; <b>Sol</b> &amp; <i>Mar</i><br>onerror=1",
                    "<font color=\"#58BACC\">Nuevo</font>", "<FONT face=Verdana size=2>Oferta</FONT>",
                    "Gel <b>sin cerrar", "javascript: no es un enlace aqu\xED",
                    "<a href=\"https://example.com/gel\">Gel</a>", "<a href=\"HTTP://example.com\">Gel</a>",
                    "<a href=\"../Ostrel/GH0103-100683.htm\">Gel</a>", "<a href=\"gel.htm?a=1:2\">Gel</a>"));

}  // namespace
