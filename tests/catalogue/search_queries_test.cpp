// The statements of a search, over the ODBC stand-in: what reaches the driver
// and in which order, the search modes, and the data source being down.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue/database_failure.h"
#include "catalogue/search_queries.h"
#include "tests/catalogue/failure_code.h"
#include "tests/catalogue/process_objects_for_tests.h"
#include "tests/catalogue/with_odbc_double.h"
#include "tests/support/case_name.h"

namespace {

using odbc_double::CallsStartingWith;
using odbc_double::Row;
using odbc_double::script;

// The description set's statement after quoting, with the two spaces before FROM that composition
// puts in.
const std::string kDescriptionStatement =
    "SELECT \"Codigo\",\"Nombre\",\"DescripcionCorta\",\"Marca\",\"FotoG\",\"FotoP\",\"Costo\","
    "\"PVP\",\"IVA\",\"Descuento\",\"Oferta\",\"PlazoEntrega\",\"Stock\",\"Ponderacion\"  FROM "
    "\"DescripcionProductos\"";

// Restarting the process-wide sets first lets them release their handles before the base class
// counts the live ones; the other way round, the check would count the sets' handles.
class SearchQueries : public WithOdbcDouble {
 protected:
  void TearDown() override {
    RestartProcessObjects();
    WithOdbcDouble::TearDown();
  }
};

// A tiny catalogue: two families and groups; products P1 (filed twice) and P2
// (not filed at all).
std::vector<Row> Catalogue(const std::string& sql, const std::vector<std::string>& params) {
  // The lookup prefix must be tested first because it also starts with the shorter one below. The
  // lookup answers two pairs for P1 and none for any other code; any other statement gets
  // fourteen-column description rows with only Codigo filled.
  if (sql.rfind("SELECT DISTINCT Familia,Grupo from Productos WHERE", 0) == 0) {
    if (params.at(0) == "P1") return {{"F1", "G1"}, {"F9", "G9"}};
    return {};
  }
  if (sql.rfind("SELECT DISTINCT Familia,Grupo", 0) == 0) return {{"F1", "G1"}, {"F2", "G2"}};
  Row p1(14, std::string()), p2(14, std::string());
  p1[0] = "P1";
  p2[0] = "P2";
  return {p1, p2};
}

// One search traced call by call: the check's connection, one connection per set, the
// classification statement, the description statement and its sorted form, then a lookup prepared
// once and executed for each product.
TEST_F(SearchQueries, ASearchRunsTheseStatementsInThisOrder) {
  script().rows = Catalogue;
  ASSERT_TRUE(CheckDatabase());
  OpenSearchQueries(1, "jarabe");
  // Columns 1 and 2 of the classification result land in Codigo and Seccion, not in the like-named
  // Familia and Grupo.
  EXPECT_EQ(ClassificationSet.Codigo, "F1") << "column 1 is the family";
  EXPECT_EQ(ClassificationSet.Seccion, "G1") << "column 2 is the group";
  EXPECT_EQ(DescriptionSet.Codigo, "P1");
  while (!ClassificationSet.IsAtEnd()) ClassificationSet.MoveNext();

  // A lookup requeries the classification set with the product code; P1 lands on its first pair.
  LookUpClassification("P1");
  EXPECT_EQ(ClassificationSet.Codigo + ClassificationSet.Seccion, "F1G1") << "the first pair";
  LookUpClassification("P2");
  EXPECT_TRUE(ClassificationSet.IsAtEnd());
  EXPECT_EQ(ClassificationSet.Codigo + ClassificationSet.Seccion, "F1G1") << "texts of the row before";
  EXPECT_EQ(ClassificationSet.Familia + ClassificationSet.Grupo, "") << "nothing is bound to them";

  EXPECT_EQ(CallsStartingWith("SQLDriverConnect "),
            (std::vector<std::string>{"SQLDriverConnect DSN=DBTorvane;DSN=DBTorvane",
                                      "SQLDriverConnect DSN=DBTorvane", "SQLDriverConnect DSN=DBTorvane"}));
  EXPECT_EQ(CallsStartingWith("SQLPrepare "),
            (std::vector<std::string>{
                "SQLPrepare SELECT DISTINCT Familia,Grupo from Productos",
                "SQLPrepare " + kDescriptionStatement,
                "SQLPrepare " + kDescriptionStatement + " ORDER BY FotoP DESC, Nombre",
                "SQLPrepare SELECT DISTINCT Familia,Grupo from Productos WHERE Codigo = ?",
            }));
  // Five executes: the classification statement, the plain and sorted description statements, and
  // one per lookup.
  EXPECT_EQ(CallsStartingWith("SQLExecute").size(), 5u) << "the second lookup only executes";
  EXPECT_EQ(CallsStartingWith("SQLBindParameter").size(), 2u) << "mode 1 statement and lookup";

  // Closing a set keeps its connection; only restarting the process objects disconnects the two
  // sets, bringing the count from 1 to 3.
  ClassificationSet.Close();
  DescriptionSet.Close();
  EXPECT_EQ(CallsStartingWith("SQLDisconnect").size(), 1u) << "only the test's connection so far";
  RestartProcessObjects();
  EXPECT_EQ(CallsStartingWith("SQLDisconnect").size(), 3u);
  EXPECT_EQ(CallsStartingWith("SQLFreeHandle ENV").size(), 2u) << "after the test, then at the end";
}

struct ModeCase {
  const char* name;
  // Selects the classification statement, 1 to 4 below; any other value keeps the set's default.
  int mode;
  // Search text, placed into the statement as a quoted literal in modes 2 to 4.
  std::string text;
  std::string statement;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SearchMode : public SearchQueries, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SearchMode, ClassificationStatement) {
  OpenSearchQueries(GetParam().mode, GetParam().text);
  // Only the first prepare is checked, which is the classification statement.
  EXPECT_EQ(CallsStartingWith("SQLPrepare ").front(), "SQLPrepare " + GetParam().statement);
}

// Single quotes in the text are doubled inside the literal: O'Brien becomes 'O''Brien', and ''
// becomes four quotes, giving '''''[x]'; the bracket inside the literal is left as written, and
// the byte in ByGroup passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchMode,
    ::testing::Values(
        ModeCase{"ByName", 1, "O'Brien", "SELECT DISTINCT Familia,Grupo from Productos"},
        ModeCase{"BySection", 2, "O'Brien",
                 "SELECT DISTINCT Productos.Codigo from Productos WHERE Seccion = 'O''Brien' "},
        ModeCase{"ByFamily", 3, "''[x]",
                 "SELECT DISTINCT Productos.Codigo from Productos WHERE Familia = '''''[x]'"},
        ModeCase{"ByGroup", 4, "\xD1", "SELECT DISTINCT Productos.Codigo from Productos WHERE Grupo = '\xD1'"},
        // No statement for the mode: the set's default, which names no table
        // of the catalogue as the data source spells it.
        ModeCase{"OtherModeSelectsTheDefault", 7, "x",
                 "SELECT \"Codigo\",\"Seccion\",\"Familia\",\"Grupo\"  FROM \"Productos\""}),
    CaseName());

// The store reports; the search page writes the message.
TEST_F(SearchQueries, UnreachableDataSourceIsReportedAndTheOpenRaises) {
  // The check answers false without raising, while opening the search raises the driver's code.
  script().connect = {SQL_ERROR, {{"08001", 101, "[psqlODBC] could not connect to server"}}};
  EXPECT_FALSE(CheckDatabase());
  EXPECT_EQ(FailureCode([] { OpenSearchQueries(1, "jarabe"); }), SQL_ERROR);
  EXPECT_FALSE(ClassificationSet.IsOpen());
  EXPECT_EQ(odbc_double::LiveHandles(), 0) << "the failed set destroyed its connection";
}

// Early failure: the test connection passes but the search still cannot open
// its sets. The store raises and writes nothing; the page decides what the
// shopper sees.
struct EarlyFailureCase {
  const char* name;
  std::function<void()> scriptIt;
};
void PrintTo(const EarlyFailureCase& c, std::ostream* os) { *os << c.name; }

class EarlyFailure : public SearchQueries, public ::testing::WithParamInterface<EarlyFailureCase> {};

// The data-source check passes, then the failure is scripted into one of the later calls of the
// search.
TEST_P(EarlyFailure, RaisesAndLeavesTheDescriptionsClosed) {
  GetParam().scriptIt();
  script().rows = Catalogue;
  EXPECT_TRUE(CheckDatabase());
  EXPECT_EQ(FailureCode([] { OpenSearchQueries(1, "jarabe"); }), SQL_ERROR);
  EXPECT_FALSE(DescriptionSet.IsOpen());
}

// A refusal answer for a connect or a prepare, queued where a case needs it.
const odbc_double::Answer kRefused = {SQL_ERROR, {{"53300", 0, "FATAL: too many connections for role \"tesmer\""}}};
const odbc_double::Answer kAccepted = {};

// firstConnects answers successive connects in order: the check's connection first, then the
// classification set's, then the description set's.
INSTANTIATE_TEST_SUITE_P(
    SearchQueries, EarlyFailure,
    ::testing::Values(
        EarlyFailureCase{"ClassificationConnectRefused", [] { script().firstConnects = {kAccepted, kRefused}; }},
        EarlyFailureCase{"DescriptionConnectRefused",
                         [] { script().firstConnects = {kAccepted, kAccepted, kRefused}; }},
        EarlyFailureCase{"SortRefused",
                         [] {
                           // The third prepare is the sorted description statement, after the
                           // classification and plain description ones.
                           script().prepare = {kAccepted, kAccepted,
                                               {SQL_ERROR, {{"08S01", 0, "server closed the connection"}}}};
                         }}),
    CaseName());

// The check's connection and environment are freed before it returns.
TEST_F(SearchQueries, ReachableDataSourceIsReported) {
  EXPECT_TRUE(CheckDatabase());
  EXPECT_EQ(odbc_double::LiveHandles(), 0) << "the test's connection is dropped at once";
}

// A cancelled connect (SQL_NO_DATA) still counts as reachable.
TEST_F(SearchQueries, CancelledTestConnectionIsNotAFailure) {
  script().connect = {SQL_NO_DATA, {}};
  EXPECT_TRUE(CheckDatabase());
}

// The process-wide sets allocate nothing until a search opens them.
TEST_F(SearchQueries, RequestWithoutSearchMakesNoOdbcCall) {
  RestartProcessObjects();
  EXPECT_TRUE(odbc_double::calls().empty());
}

}  // namespace
