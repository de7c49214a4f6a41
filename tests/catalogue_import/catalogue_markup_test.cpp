// Which markup a catalogue value may hold where the page puts it, parsed as a
// browser parses it: a table of values refused (where the first problem
// starts and what it is), among them the tricks a word filter misses and the
// values that break the page around them, and a table of values the shop's
// catalogues hold, which pass.
#include "catalogue_import/catalogue_markup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace {

// One value the checker must refuse, with the 1-based byte at which the first problem starts and
// the exact wording of that problem; place defaults to a table cell, and the cases that set
// MarkupPlace::Link check the value in that other place.
struct RefusedCase {
  const char* name;
  std::string value;
  // Counts bytes from 1, one per Latin-1 byte: in "Crema \xE1\xE9 <SCRIPT" the five letters and
  // the space take 1 to 6, the two Latin-1 bytes 7 and 8, the space 9, so '<' is at 10.
  std::size_t character;
  std::string what;
  MarkupPlace place = MarkupPlace::Cell;
};
// Lets gtest name a failing case by its name rather than print the raw, possibly non-ASCII, value.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedMarkup : public testing::TestWithParam<RefusedCase> {};

// For a tag the position is its '<'; for an attribute it is the attribute's first letter, as in
// "<b ONMOUSEOVER" at 4, and the name is reported in lower case.
TEST_P(RefusedMarkup, IsNamedWhereItStarts) {
  const RefusedCase& c = GetParam();
  const auto problem = FindMarkupProblem(c.value, c.place);
  // ASSERT ends the test here, so problem is never dereferenced when the checker found nothing.
  ASSERT_TRUE(problem.has_value()) << c.value;
  EXPECT_EQ(problem->character, c.character);
  EXPECT_EQ(problem->what, c.what);
}

// Unclosed tags are named at their start tag, not at the value's end: in "<b><i>Gel</b></i>" the
// </b> arrives while <i> is still open, so the <i> at 4 is named. A repeated attribute is named at
// its repeat, so "<font color=red COLOR" points at the C at 17. "<b>Gel</b" names the <b> at 1
// because the cut end tag closes nothing, while a cut start tag is named itself, at 5 in "Gel
// <font color=\"red".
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
        RefusedCase{"BaseHref", "<base href=\"http://elsewhere.example/\">", 1, "the tag <base>"},
        RefusedCase{"StyleAttribute", "<font style=\"background:url(x)\">Gel</font>", 7,
                    "the attribute style of <font>"},
        RefusedCase{"Comment", "Gel <!-- x -->", 5, "a comment"},
        RefusedCase{"CommentLeftOpen", "Gel <!-- x", 5, "a comment"},
        // A link is never sound: names sit inside the shop's own links.
        RefusedCase{"Link", "<a href=\"https://example.com/gel\">Gel</a>", 1, "the tag <a>"},
        RefusedCase{"LinkInsideTheProductsLink", "Gel <a href=gel.htm>Sol</a>", 5, "the tag <a>", MarkupPlace::Link},
        // End tags without their start tag close the page's elements around the value.
        RefusedCase{"EndOfCell", "Gel</td>", 4, "the end tag </td>, whose start tag is not in the value"},
        RefusedCase{"EndOfTable", "Gel</td></tr></table>", 4, "the end tag </td>, whose start tag is not in the value"},
        RefusedCase{"EndOfForm", "Gel </form>", 5, "the end tag </form>, whose start tag is not in the value", MarkupPlace::Link},
        RefusedCase{"EndOfLink", "Gel</a>", 4, "the end tag </a>, whose start tag is not in the value", MarkupPlace::Link},
        RefusedCase{"EndOfFont", "Gel</font>", 4, "the end tag </font>, whose start tag is not in the value", MarkupPlace::Link},
        RefusedCase{"EndOfBody", "Gel</body></html>", 4, "the end tag </body>, whose start tag is not in the value"},
        RefusedCase{"EndTagThatMakesABreak", "Gel</br>", 4, "the end tag </br>, whose start tag is not in the value"},
        RefusedCase{"EndTagThatMakesAParagraph", "Gel</p>", 4, "the end tag </p>, whose start tag is not in the value"},
        RefusedCase{"AnEndTagTooMany", "<b>Gel</b></b>", 11, "the end tag </b>, whose start tag is not in the value"},
        RefusedCase{"FamilyThatEndsTheTable",
                    "Gel</a></td></tr></table><font size=7 color=green>Gigante", 4, "the end tag </a>, whose start tag is not in the value",
                    MarkupPlace::Link},
        // Elements left open hold the rest of the page.
        RefusedCase{"BoldLeftOpen", "Gel <b>sin cerrar", 5, "the tag <b>, which the value does not close"},
        RefusedCase{"ItalicLeftOpen", "<i>Gel", 1, "the tag <i>, which the value does not close"},
        RefusedCase{"FontLeftOpen", "<font size=7 color=orange>9.999", 1,
                    "the tag <font>, which the value does not close"},
        RefusedCase{"ClosedInTheWrongOrder", "<b><i>Gel</b></i>", 4, "the tag <i>, which the value does not close"},
        RefusedCase{"TagCutAtTheEnd", "Gel <font color=\"red", 5, "the tag <font> left open at the value's end"},
        RefusedCase{"EndTagCutAtTheEnd", "<b>Gel</b", 1, "the tag <b>, which the value does not close"},
        RefusedCase{"BareEndTagOpenerAtTheEnd", "Gel </", 5, "the end tag </>, whose start tag is not in the value"},
        // The browser keeps the first of two values of an attribute.
        RefusedCase{"AttributeTwice", "<font color=red COLOR=blue>Gel</font>", 17,
                    "the attribute color of <font>, written twice"},
        RefusedCase{"EndTagWithAttributes", "<b>Gel</b class=x>", 7, "the end tag </b> written with more than its name"},
        RefusedCase{"TableInACell", "<table><tr><td>Gel</td></tr></table>", 1, "the tag <table>"}),
    CaseName());

// A value the checker must pass with no problem; like RefusedCase, place defaults to Cell.
struct AcceptedCase {
  const char* name;
  std::string value;
  MarkupPlace place = MarkupPlace::Cell;
};
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedMarkup : public testing::TestWithParam<AcceptedCase> {};

// gtest streams the failure message only when the check fails, so problem->what is read only when
// a problem exists.
TEST_P(AcceptedMarkup, Passes) {
  const auto problem = FindMarkupProblem(GetParam().value, GetParam().place);
  EXPECT_FALSE(problem.has_value()) << problem->what << " at " << problem->character;
}

// A '<' followed by a space or the value's end is text, a '>' inside a quoted attribute value does
// not end the tag, and "onerror=1" outside any tag is plain text. Tag names match in any case, and
// <br/> and <BR /> count as breaks that need no end tag.
INSTANTIATE_TEST_SUITE_P(
    Accepted, AcceptedMarkup,
    testing::Values(AcceptedCase{"PlainText", "Paracetamol Torvane 650 mg 20 comprimidos"},
                    AcceptedCase{"SignsAsText", "Crema \"Sol & Mar\" 10% < 20 > 5 <"},
                    AcceptedCase{"Latin1", "B\xE1lsamo labial L'Abeille N\xD1\xBA 5"},
                    AcceptedCase{"EntitiesAndTags", "Crema &copy; <b>Sol</b> &amp; <i>Mar</i><br>onerror=1",
                                 MarkupPlace::Link},
                    AcceptedCase{"Font", "<font color=\"#58BACC\">Nuevo</font>", MarkupPlace::Link},
                    AcceptedCase{"UpperCaseAndUnquoted", "<FONT face=Verdana size=2>Oferta</Font>"},
                    AcceptedCase{"BreakWrittenAsEmptyElement", "Gel<br/>200 ml<BR />"},
                    AcceptedCase{"Nested", "<font size=+1><b><i>Vitamina</i> C</b></font>"},
                    AcceptedCase{"SameTagFourDeep", "<b><b><b><b>Gel</b></b></b></b>", MarkupPlace::Link},
                    AcceptedCase{"MarkupWrittenAsText", "&lt;/td&gt; &lt;b&gt; javascript: no es un enlace"},
                    AcceptedCase{"GreaterThanInAnAttribute", "<font face=\"a>b\">Gel</font>"}),
    CaseName());

// The text lists the allowed tags and the attributes of <font>, the same ones the accepted cases
// use.
TEST(AllowedMarkup, IsSaidFromTheOneList) {
  EXPECT_EQ(AllowedMarkup(), "<b>, <i>, <br>, <font color face size>");
}

}  // namespace
