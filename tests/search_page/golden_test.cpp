// The real program answering requests as a CGI against small fixture
// catalogues; each response, headers included, is compared byte for byte with
// a reviewed file under golden/, or with its family's file and the lines that
// differ (see README.md).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "search_page/offers_block.h"
#include "tests/search_page/fixture_catalogues.h"
#include "tests/support/run_process.h"
#include "tests/support/case_name.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TORVANE_SEARCH_PAGE_TESTS;  // tests/search_page
const std::string kProgram = TESMER_EXE;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A page that differs from its family's golden file in a few lines only: the
// family's page with lines `first` to `last` (counted from 1) replaced by
// `lines`, each of them ending in CR LF like every line of a page.
struct DifferingLines {
  const char* family;
  int first;
  int last;
  std::vector<std::string> lines;
};

// The pager's line telling which page is shown, in the jarabe_page_2 family.
std::string PagerPageLine(const std::string& page) {
  return "                <td class=\"text\" valign=\"top\">p&aacute;gina <b>" + page + "</b> de 1</td>";
}

// The pages kept as their family's page and the lines that differ. In the
// productiva family, lines 55-56 are the offers template and line 57 is empty
// because the template ends its last line; the word Error ends none.
const std::map<std::string, DifferingLines>& Variants() {
  static const std::map<std::string, DifferingLines> variants = {
      {"jarabe_page_minus_1", {"jarabe_page_2", 103, 103, {PagerPageLine("-1")}}},
      {"jarabe_page_2147483647", {"jarabe_page_2", 103, 103, {PagerPageLine("2147483647")}}},
      {"jarabe_page_minus_2147483648", {"jarabe_page_2", 103, 103, {PagerPageLine("-2147483648")}}},
      {"productiva_template_missing", {"productiva", 55, 57, {"Error"}}},
      {"productiva_template_empty", {"productiva", 55, 56, {}}},
      {"productiva_template_zero_byte", {"productiva", 55, 56, {"<p>Ofertas</p>"}}},
  };
  return variants;
}

// Where line `line` (counted from 1) begins in `page`; npos past its last line.
std::size_t LineStart(const std::string& page, int line) {
  std::size_t start = 0;
  for (int i = 1; i < line && start != std::string::npos; ++i) {
    start = page.find("\r\n", start);
    if (start != std::string::npos) start += 2;
  }
  return start;
}

// The exact response a case expects: its golden file, or its family's page
// with the lines that differ.
std::string ExpectedPage(const std::string& golden) {
  const auto variant = Variants().find(golden);
  if (variant == Variants().end()) return ReadBytes(kSourceDir / "golden" / (golden + ".golden"));
  const DifferingLines& differing = variant->second;
  std::string page = ReadBytes(kSourceDir / "golden" / (std::string(differing.family) + ".golden"));
  const std::size_t begin = LineStart(page, differing.first);
  const std::size_t end = LineStart(page, differing.last + 1);
  if (begin == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << differing.family << " has no lines " << differing.first << "-" << differing.last;
    return {};
  }
  std::string lines;
  for (const std::string& line : differing.lines) lines += line + "\r\n";
  return page.replace(begin, end - begin, lines);
}

enum class Offers { Standard, Missing, Empty, ZeroByte };

// One working directory per offers template, beside the fixture catalogues.
class GoldenWorld {
 public:
  GoldenWorld() : m_root(FixtureCatalogues::Get().Home() / "search_page_golden") {
    fs::remove_all(m_root);
    const std::map<Offers, std::string> templates = {
        {Offers::Standard, "<!-- ofertas -->\n<p>Ofertas: 10%% en cremas, 5% en jarabes</p>\n"},
        {Offers::Empty, ""},
        {Offers::ZeroByte, std::string("<p>Ofertas</p>\n\0<p>oculto</p>\n", 30)},
    };
    for (Offers offers : {Offers::Standard, Offers::Missing, Offers::Empty, Offers::ZeroByte}) {
      const fs::path folder = WorkingDirectory(offers);
      fs::create_directories(folder / "Plantillas");
      if (auto text = templates.find(offers); text != templates.end()) {
        std::ofstream(folder / "Plantillas" / "08-Ofertas.txt", std::ios::binary) << text->second;
      }
    }
  }

  fs::path WorkingDirectory(Offers offers) const {
    return m_root / std::to_string(static_cast<int>(offers));
  }

  // The variables a web server would set, with the catalogue's data source.
  std::vector<std::string> Environment(const std::string& catalogue, const std::vector<std::string>& request) const {
    std::vector<std::string> environment;
    for (const std::string& kept : InheritedEnvironment()) {
      if (kept.rfind("ODBCINI=", 0) != 0 && kept.rfind("ODBCSYSINI=", 0) != 0) environment.push_back(kept);
    }
    environment.push_back("ODBCSYSINI=" + FixtureCatalogues::Get().OdbcSysIni());
    environment.push_back("ODBCINI=" + FixtureCatalogues::Get().OdbcIni(catalogue));
    environment.push_back("GATEWAY_INTERFACE=CGI/1.1");
    environment.insert(environment.end(), request.begin(), request.end());
    return environment;
  }

  ProcessResult Get(const std::string& catalogue, const std::string& query, Offers offers = Offers::Standard) const {
    return RunProcess(kProgram, Environment(catalogue, {"REQUEST_METHOD=GET", "QUERY_STRING=" + query}), {},
                      WorkingDirectory(offers).string());
  }

 private:
  fs::path m_root;
};

const GoldenWorld& World() {
  static const GoldenWorld world;
  return world;
}

struct GoldenCase {
  const char* name;
  const char* catalogue;
  const char* query;
  const char* golden;
  Offers offers = Offers::Standard;
  int exitStatus = 0;
};

std::ostream& operator<<(std::ostream& out, const GoldenCase& golden) { return out << golden.name; }

class GoldenPage : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPage, ResponseMatchesTheReviewedPage) {
  const GoldenCase& golden = GetParam();
  const ProcessResult result = World().Get(golden.catalogue, golden.query, golden.offers);
  EXPECT_EQ(result.out, ExpectedPage(golden.golden)) << "query: " << golden.query;
  EXPECT_EQ(result.exitStatus, golden.exitStatus);
  if (golden.offers == Offers::Missing) {
    // The page shows the word Error; the error log says which file and why.
    const fs::path missing = fs::canonical(World().WorkingDirectory(Offers::Missing)) / OffersTemplatePath;
    EXPECT_EQ(result.err, "tesmer.exe: " + missing.string() +
                              ": No such file or directory; the word Error stands in its place\n");
  } else if (golden.exitStatus == 0) {
    EXPECT_EQ(result.err, "");
  } else {
    // One line for the web server's error log.
    EXPECT_EQ(result.err.rfind("tesmer.exe: ", 0), 0u) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, GoldenPage,
    testing::Values(
        GoldenCase{"no search text", "botica", "NumeroPagina=1", "no_results"},
        GoldenCase{"empty search text with the data source down", "down", "TextoABuscar=&NumeroPagina=1", "no_results"},
        GoldenCase{"nothing matched", "botica", "TextoABuscar=zzz&NumeroPagina=1", "no_results"},
        GoldenCase{"categories and products, page 1", "botica", "TextoABuscar=jarabe&NumeroPagina=1", "jarabe_page_1"},
        GoldenCase{"line break inside the search text", "botica", "TextoABuscar=jara%0D%0Abe&NumeroPagina=1",
                   "jarabe_page_1"},
        GoldenCase{"page past the last", "botica", "TextoABuscar=jarabe&NumeroPagina=2", "jarabe_page_2"},
        GoldenCase{"page -1", "botica", "TextoABuscar=jarabe&NumeroPagina=-1", "jarabe_page_minus_1"},
        GoldenCase{"largest page number", "botica", "TextoABuscar=jarabe&NumeroPagina=2147483647",
                   "jarabe_page_2147483647"},
        GoldenCase{"smallest page number", "botica", "TextoABuscar=jarabe&NumeroPagina=-2147483648",
                   "jarabe_page_minus_2147483648"},
        GoldenCase{"only products, Latin-1 case folding", "botica", "TextoABuscar=jab%F3n&NumeroPagina=1",
                   "jabon_page_1"},
        GoldenCase{"only categories, no page number", "botica", "TextoABuscar=productiva", "productiva"},
        GoldenCase{"offers template missing", "botica", "TextoABuscar=productiva", "productiva_template_missing",
                   Offers::Missing},
        GoldenCase{"offers template empty", "botica", "TextoABuscar=productiva", "productiva_template_empty",
                   Offers::Empty},
        GoldenCase{"offers template with a zero byte", "botica", "TextoABuscar=productiva",
                   "productiva_template_zero_byte", Offers::ZeroByte},
        GoldenCase{"several families with several groups, page 0", "botica", "TextoABuscar=a&NumeroPagina=0",
                   "a_page_0"},
        GoldenCase{"60-character search text", "botica",
                   "TextoABuscar=locion+corporal+hidratante+con+aloe+vera+natural+para+pieles&NumeroPagina=1",
                   "long_search_text"},
        GoldenCase{"16 matches, page 2", "cremas", "TextoABuscar=crema&NumeroPagina=2", "cremas_page_2"},
        GoldenCase{"page '2abc'", "cremas", "TextoABuscar=crema&NumeroPagina=2abc", "cremas_page_2"},
        GoldenCase{"16 matches, page 3", "cremas", "TextoABuscar=crema&NumeroPagina=3", "cremas_page_3"},
        GoldenCase{"page ' 3'", "cremas", "TextoABuscar=crema&NumeroPagina=%203", "cremas_page_3"},
        GoldenCase{"31 pages of links", "gasas", "TextoABuscar=gasa&NumeroPagina=31", "gasas_page_31"},
        GoldenCase{"hostile search text and catalogue values", "hostil",
                   "TextoABuscar=%22%3E%3Cscript%3E%27%25%26%5C&NumeroPagina=1", "hostile"},
        // The page written so far is dropped: the failure is answered, never a cut page.
        GoldenCase{"a row that cannot be read mid-page", "largo", "TextoABuscar=tirita&NumeroPagina=1",
                   "data_source_down", Offers::Standard, 1},
        GoldenCase{"data source down", "down", "TextoABuscar=jarabe&NumeroPagina=1", "data_source_down",
                   Offers::Standard, 1},
        // The test connection passes, then the second record set cannot connect:
        // the same answer as a data source that cannot be reached, not a blank page.
        GoldenCase{"record sets refused after the test passed", "una_conexion", "TextoABuscar=jarabe&NumeroPagina=1",
                   "data_source_down", Offers::Standard, 1}),
    CaseName());

TEST(GoldenRequest, PostGivesTheSamePageAsGet) {
  // CONTENT_LENGTH counts every byte sent: a body with line ends and a byte 26
  // (after which nothing is decoded) is read whole and answered.
  for (const std::string& body : {std::string("TextoABuscar=jarabe&NumeroPagina=1"),
                                 std::string("TextoABuscar=jarabe&NumeroPagina=1\r\n"),
                                 std::string("TextoABuscar=jara\r\nbe&NumeroPagina=1\x1a&TextoABuscar=x\r\n")}) {
    const ProcessResult result = RunProcess(
        kProgram,
        World().Environment("botica", {"REQUEST_METHOD=POST", "CONTENT_TYPE=application/x-www-form-urlencoded",
                                      "CONTENT_LENGTH=" + std::to_string(body.size())}),
        body, World().WorkingDirectory(Offers::Standard).string());
    EXPECT_EQ(result.out, ReadBytes(kSourceDir / "golden" / "jarabe_page_1.golden")) << body;
    EXPECT_EQ(result.exitStatus, 0) << body;
    EXPECT_EQ(result.err, "") << body;
  }
}

// A HEAD is answered as the GET of the same URL is, status and headers
// included (the web server sends them and drops the body): the same page, or
// the same failure.
TEST(GoldenRequest, HeadAnswersAsGetDoes) {
  const struct {
    const char* catalogue;
    const char* golden;
    int exitStatus;
  } cases[] = {{"botica", "jarabe_page_1", 0}, {"down", "data_source_down", 1}};
  for (const auto& c : cases) {
    const ProcessResult result =
        RunProcess(kProgram,
                   World().Environment(c.catalogue, {"REQUEST_METHOD=HEAD", "QUERY_STRING=TextoABuscar=jarabe&NumeroPagina=1"}),
                   {}, World().WorkingDirectory(Offers::Standard).string());
    EXPECT_EQ(result.out, ReadBytes(kSourceDir / "golden" / (std::string(c.golden) + ".golden"))) << c.catalogue;
    EXPECT_EQ(result.exitStatus, c.exitStatus) << c.catalogue;
  }
}

// Following a pager link repeats the search exactly, whatever the search text holds.
TEST(GoldenRequest, PagerLinkDecodesBackToTheSearchText) {
  const struct {
    const char* catalogue;
    const char* query;
  } searches[] = {{"hostil", "TextoABuscar=%22%3E%3Cscript%3E%27%25%26%5C&NumeroPagina=1"},
                  {"botica", "TextoABuscar=jab\xF3n&NumeroPagina=1"},
                  {"botica", "TextoABuscar=de+miel&NumeroPagina=1"}};
  for (const auto& [catalogue, query] : searches) {
    const ProcessResult first = World().Get(catalogue, query);
    const std::string lead = "<a href=\"tesmer.exe?";
    const std::size_t start = first.out.find(lead);
    ASSERT_NE(start, std::string::npos) << query;
    const std::size_t end = first.out.find('"', start + lead.size());
    const std::string link = first.out.substr(start + lead.size(), end - start - lead.size());
    const ProcessResult second = World().Get(catalogue, link);
    EXPECT_EQ(second.out, first.out) << query << " -> " << link;
  }
}

}  // namespace
