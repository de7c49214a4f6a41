// The catalogue store against real drivers through the real driver manager
// (unixODBC): psqlODBC over the private PostgreSQL of scripts/catalogue-db
// (fixture catalogue_db, database catalogue_tests loaded from
// fixtures/catalogue.sql), and the SQLite ODBC driver for a driver that offers
// no keyset-driven cursor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "catalogue/data_source.h"
#include "catalogue/database_failure.h"
#include "catalogue/search_queries.h"
#include "tests/catalogue/failure_code.h"
#include "tests/catalogue/process_objects_for_tests.h"
#include "tests/support/run_process.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;

namespace {

// The root of the source tree, taken from the TORVANE_SOURCE_DIR macro; the catalogue-db script
// and the fixtures are found under it.
const std::string kSourceDir = TORVANE_SOURCE_DIR;
// The database that SetUp loads the fixture catalogue into. SchemaLimits inserts into a database
// of its own instead, so its rows never reach the searches here.
const std::string kDatabase = "catalogue_tests";

// Returns an empty string when CATALOGUE_DB_HOME is unset, and SetUp then stops the test with a
// hint to run it under ctest.
std::string Home() {
  const char* home = std::getenv("CATALOGUE_DB_HOME");
  return home ? home : "";
}

// Runs a shell command; its standard output without the last line feed.
std::string Shell(const std::string& command) {
  std::string out;
  // If popen fails, nothing runs and no failure is recorded; the result is simply empty.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // A nonzero exit marks the test failed, but the output read so far is still returned and the
    // caller carries on.
    if (pclose(pipe) != 0) ADD_FAILURE() << "failed: " << command;
  }
  // Only one final line feed is dropped, so a path the script prints on its own line can be used
  // directly as a variable value.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before the caller's next line uses it.
  std::ofstream(path, std::ios::binary) << text;
}

// A record set over any given SELECT with two output fields.
class PairSet : public RecordSet {
 public:
  // A receives the first column and B the second, in the order ExchangeFields names them.
  std::string A, B;

 protected:
  // Every PairSet connects through the program's own data source string, so whichever ODBCINI is
  // current decides the database it reaches.
  std::string DefaultConnect() const override { return kDataSourceConnect; }
  void ExchangeFields(FieldExchange& exchange) override {
    exchange.SetFieldType(FieldExchange::OutputColumn);
    exchange.Text("[A]", A);
    exchange.Text("[B]", B);
  }
};

// Loads the fixture catalogue into its own database and makes DBTorvane that
// database for this process; a folder of the test's own for anything else.
class RealCatalogue : public ::testing::Test {
 protected:
  // The fixture is reloaded before every test, so each test starts from the same rows whatever an
  // earlier one changed.
  void SetUp() override {
    ASSERT_FALSE(Home().empty()) << "run under ctest (the catalogue_db fixture sets CATALOGUE_DB_HOME)";
    const std::string script = kSourceDir + "/scripts/catalogue-db";
    Shell(script + " load " + kSourceDir + "/tests/catalogue/fixtures/catalogue.sql --db " + kDatabase);
    m_odbcSysIni = Home() + "/odbc";
    m_odbcIni = Shell(script + " odbcini " + kDatabase);
    // Overwriting is on, so a variable a test changed for itself is set back here for the next
    // test.
    setenv("ODBCSYSINI", m_odbcSysIni.c_str(), 1);
    setenv("ODBCINI", m_odbcIni.c_str(), 1);
    // mkdtemp replaces the six X in place, so afterwards `pattern` holds the name of the folder it
    // created.
    char pattern[] = "/tmp/torvane-catalogue-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
  }
  void TearDown() override {
    // The process-wide sets are destroyed and created anew, so the next test starts with none of
    // them open.
    RestartProcessObjects();
    fs::remove_all(m_folder);
  }

  std::string m_odbcSysIni, m_odbcIni;
  fs::path m_folder;
};

TEST_F(RealCatalogue, SearchReadsFamiliesProductsInSortOrderAndTheirClassification) {
  // The search uses mode 1 with the text JARABE. The test expects ClassificationSet to hold
  // family/group pairs and DescriptionSet to hold products.
  OpenSearchQueries(1, "JARABE");
  std::set<std::string> pairs;
  for (; !ClassificationSet.IsAtEnd(); ClassificationSet.MoveNext())
    pairs.insert(ClassificationSet.Codigo + "/" + ClassificationSet.Seccion);
  // The pairs are compared as a set, so the driver's order and any repeats do not matter here; the
  // product order is checked below.
  EXPECT_EQ(pairs, (std::set<std::string>{"F1/G1", "F1/G2", "FAM\xD1/G4", "F5/G5"})) << "distinct pairs";
  // After the loop has passed the end, Familia and Grupo are expected to read empty.
  EXPECT_EQ(ClassificationSet.Familia + ClassificationSet.Grupo, "");

  // FotoP descending (NULL first, as PostgreSQL sorts it), then Nombre, byte order.
  std::vector<std::string> codes;
  std::map<std::string, std::string> descriptions;  // code -> DescripcionCorta + "|" + Oferta
  for (; !DescriptionSet.IsAtEnd(); DescriptionSet.MoveNext()) {
    codes.push_back(DescriptionSet.Codigo);
    descriptions[DescriptionSet.Codigo] = DescriptionSet.DescripcionCorta + "|" + DescriptionSet.Oferta;
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"P5", "P3", "P1", "P2", "P4"}));
  // The set is moved back to the first row after having reached the end, which needs a scrollable
  // cursor.
  DescriptionSet.MoveToFirst();  // the keyset-driven open scrolls
  EXPECT_EQ(DescriptionSet.Codigo, "P5");
  EXPECT_EQ(descriptions["P1"], "Jarabe para la tos con miel y lim\xF3n|") << "Latin-1 byte";
  EXPECT_EQ(descriptions["P2"], "Caja de 20|1.80");
  EXPECT_EQ(descriptions["P3"], "Crema hidratante  |") << "trailing blanks kept";
  // P5 comes first in the order above because its FotoP is NULL.
  EXPECT_EQ(descriptions["P5"], "|") << "NULL reads empty";

  LookUpClassification("P3");
  EXPECT_EQ(ClassificationSet.Codigo + "/" + ClassificationSet.Seccion, "F1/G2");
  LookUpClassification("P2");
  EXPECT_TRUE(ClassificationSet.IsAtEnd()) << "P2 is filed nowhere";
  // A lookup that finds nothing leaves the fields as they were, here F1/G2 from the lookup of P3.
  EXPECT_EQ(ClassificationSet.Codigo + "/" + ClassificationSet.Seccion, "F1/G2");
  LookUpClassification("P1");  // filed twice: the lookup stands on the pair the driver gives first
  std::set<std::string> filed;
  for (; !ClassificationSet.IsAtEnd(); ClassificationSet.MoveNext())
    filed.insert(ClassificationSet.Codigo + "/" + ClassificationSet.Seccion);
  EXPECT_EQ(filed, (std::set<std::string>{"F1/G1", "F5/G5"}));
}

TEST_F(RealCatalogue, Latin1BytesPassUnchangedUnderAUtf8Locale) {
  // Under a UTF-8 locale, any character conversion on the way would change the Latin-1 bytes. The
  // locale is set back to C at the end of the test.
  setenv("LC_ALL", "C.UTF-8", 1);
  ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
  OpenSearchQueries(3, "FAM\xD1");  // a statement holding a Latin-1 byte
  EXPECT_EQ(ClassificationSet.Codigo, "P4");
  std::string name;
  for (; !DescriptionSet.IsAtEnd(); DescriptionSet.MoveNext())
    if (DescriptionSet.Codigo == "P4") name = DescriptionSet.Nombre + "|" + DescriptionSet.DescripcionCorta;
  // Each literal is split after its escape, because otherwise the hex letters that follow (A, a)
  // would be read as part of the escape.
  EXPECT_EQ(name, "PA\xD1" "ALES|Pa\xF1" "ales talla 3");
  std::setlocale(LC_ALL, "C");
}

TEST_F(RealCatalogue, SearchTextWithQuotesAndBracketsIsComparedAsWritten) {
  // The text holds a quote and brackets. Only P6 is expected to match, and then the end of the
  // set.
  OpenSearchQueries(2, "O'Neil [x]");
  EXPECT_EQ(ClassificationSet.Codigo, "P6");
  ClassificationSet.MoveNext();
  EXPECT_TRUE(ClassificationSet.IsAtEnd());
  // The sets are restarted so that the second search begins with fresh objects.
  RestartProcessObjects();
  // This text is shaped to close the literal early. Getting no row back shows it was compared as
  // one whole string.
  OpenSearchQueries(2, "x' OR 'a' = 'a");
  EXPECT_TRUE(ClassificationSet.IsAtEnd()) << "the text stays inside its literal";
}

struct ValueCase {
  const char* name;
  std::string select;
  std::string a;  // expected text of the first column
  // This is the code FailureCode reports for the open; the TooLong case expects 1021.
  int code;       // expected failure, 0 for none
};
// gtest names a case by its `name` alone instead of dumping the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

// Each case gets the whole RealCatalogue fixture, including the database load.
class RealValues : public RealCatalogue, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RealValues, ReadAsStored) {
  PairSet set;
  // A starts non-empty, so the Null case shows that NULL overwrites it with an empty string.
  set.A = "before";
  EXPECT_EQ(FailureCode([&] { set.Open(RecordSet::keysetDriven, GetParam().select); }), GetParam().code);
  if (GetParam().code == 0) {
    EXPECT_EQ(set.A, GetParam().a);
    EXPECT_EQ(set.B, "b");
  } else {
    // A failed open must leave the set closed.
    EXPECT_FALSE(set.IsOpen());
  }
}

// The cases cover NULL, trailing blanks, exactly 255 bytes, one byte past that limit, and a
// numeric value read as text.
INSTANTIATE_TEST_SUITE_P(
    Real, RealValues,
    ::testing::Values(ValueCase{"Null", "SELECT NULL::text, 'b'", "", 0},
                      ValueCase{"TrailingBlanks", "SELECT 'ab  '::text, 'b'", "ab  ", 0},
                      ValueCase{"Longest", "SELECT repeat('x', 255), 'b'", std::string(255, 'x'), 0},
                      ValueCase{"TooLong", "SELECT repeat('x', 256), 'b'", "", 1021},
                      ValueCase{"Number", "SELECT 12.50, 'b'", "12.50", 0}),
    CaseName());

// The schema refuses at insert any value the program could not read (over 255
// bytes), in every text column, with PostgreSQL's own message; 255 bytes,
// Latin-1 letters included, load and read back, generated columns too.
class SchemaLimits : public RealCatalogue {
 protected:
  // Loads `sql` into the schema test's database; the exit status of the load
  // and everything it wrote.
  std::pair<int, std::string> Load(const std::string& sql) {
    // The SQL goes through a file in the test's folder because the script loads files.
    const fs::path file = m_folder / "load.sql";
    WriteFile(file, sql);
    std::string output;
    int status = -1;
    // Adding 2>&1 sends PostgreSQL's error messages into the returned text. The status stays -1 if
    // popen fails.
    if (FILE* pipe = popen((kSourceDir + "/scripts/catalogue-db load " + file.string() + " --db " + m_schemaDatabase +
                            " 2>&1").c_str(),
                           "r")) {
      char buffer[512];
      while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
      // pclose returns the wait status, so any nonzero exit of the script shows up here as
      // nonzero.
      status = pclose(pipe);
    }
    return {status, output};
  }

  // This database is kept apart from catalogue_tests, so these inserts leave the search fixture
  // unchanged.
  const std::string m_schemaDatabase = "catalogue_tests_schema";
};

TEST_F(SchemaLimits, EveryTextColumnRefusesMoreThan255BytesAtInsert) {
  const std::vector<std::pair<std::string, std::string>> columns = {
      {"productos", "codigo"}, {"productos", "seccion"}, {"productos", "familia"}, {"productos", "grupo"},
      {"DescripcionProductos", "Codigo"}, {"DescripcionProductos", "Nombre"},
      {"DescripcionProductos", "DescripcionCorta"}, {"DescripcionProductos", "Marca"},
      {"DescripcionProductos", "FotoG"}, {"DescripcionProductos", "FotoP"}, {"DescripcionProductos", "Costo"},
      {"DescripcionProductos", "PVP"}, {"DescripcionProductos", "IVA"}, {"DescripcionProductos", "Descuento"},
      {"DescripcionProductos", "Oferta"}, {"DescripcionProductos", "PlazoEntrega"},
      {"DescripcionProductos", "Stock"}, {"DescripcionProductos", "Ponderacion"}};
  for (const auto& [table, column] : columns) {
    const auto [status, output] =
        Load("INSERT INTO \"" + table + "\" (\"" + column + "\") VALUES (repeat('\xF1', 256));\n");
    EXPECT_NE(status, 0) << table << "." << column;
    EXPECT_NE(output.find("new row for relation \"" + table + "\" violates check constraint \"" + table + "_" +
                          column + "_check\""),
              std::string::npos)
        << output;
  }

  // The longest value in every column loads, and the sort's generated columns follow it.
  const std::string longest = "repeat('\xF1', 255)";
  std::string values;
  // This builds 14 values, one for each column named in the DescripcionProductos insert below.
  for (int i = 0; i < 14; ++i) values += (i ? ", " : "") + longest;
  const auto [status, output] =
      Load("INSERT INTO productos VALUES (" + longest + ", " + longest + ", " + longest + ", " + longest +
           ");\nINSERT INTO \"DescripcionProductos\" (\"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", "
           "\"FotoG\", \"FotoP\", \"Costo\", \"PVP\", \"IVA\", \"Descuento\", \"Oferta\", \"PlazoEntrega\", "
           "\"Stock\", \"Ponderacion\") VALUES (" + values + ");\n");
  ASSERT_EQ(status, 0) << output;
  // ODBCINI now points DBTorvane at the schema database, so PairSet reads the row just inserted.
  setenv("ODBCINI", Shell(kSourceDir + "/scripts/catalogue-db odbcini " + m_schemaDatabase).c_str(), 1);
  PairSet set;
  // The names nombre and fotop are unquoted, so PostgreSQL folds them to lowercase. They therefore
  // refer to columns other than the quoted "Nombre" and "FotoP".
  set.Open(RecordSet::keysetDriven, "SELECT nombre, fotop FROM \"DescripcionProductos\"");
  EXPECT_EQ(set.A, std::string(255, '\xF1'));
  EXPECT_EQ(set.B, std::string(255, '\xF1'));
}

TEST_F(RealCatalogue, FilterOnASelectWithItsOwnWhereIsRefusedByTheDriver) {
  PairSet set;
  // This filter is added to a statement that already has its own WHERE. The driver is expected to
  // refuse with SQL_ERROR.
  set.m_strWhere = "codigo = 'P1'";
  EXPECT_EQ(FailureCode([&] { set.Open(RecordSet::keysetDriven, "SELECT codigo, familia FROM productos WHERE seccion = 'S1'"); }),
            SQL_ERROR);
  EXPECT_FALSE(set.IsOpen());
}

TEST_F(RealCatalogue, SearchModeWithoutStatementIsRefusedByTheDriver) {
  // Mode 7 has no statement to run, and the open is expected to fail with SQL_ERROR.
  EXPECT_EQ(FailureCode([] { OpenSearchQueries(7, "x"); }), SQL_ERROR);
  EXPECT_FALSE(ClassificationSet.IsOpen());
}

TEST_F(RealCatalogue, UnreachableDataSourceIsReportedAndTheNextOpenRaises) {
  const fs::path ini = m_folder / "odbc.ini";
  // The server name is a path inside the test's folder with nothing listening there, so the
  // connection cannot be made.
  WriteFile(ini, "[DBTorvane]\nDriver=PostgreSQL ANSI\nServername=" + (m_folder / "no-server").string() +
                     "\nPort=5432\nDatabase=" + kDatabase + "\nUsername=tesmer\n");
  setenv("ODBCINI", ini.c_str(), 1);
  // Besides the false result, the next open is expected to raise rather than return, with state
  // 08001, the standard state for a connection that could not be made.
  EXPECT_FALSE(CheckDatabase());
  const std::optional<DatabaseFailure> failure = RaisedFailure([] { OpenSearchQueries(1, "JARABE"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->ErrorCode(), SQL_ERROR);
  EXPECT_TRUE(failure->HasState("08001")) << failure->what();
  EXPECT_FALSE(ClassificationSet.IsOpen());
}

// The driver manager's own trace records the text of every SQLPrepare (whole
// up to 128 characters, then a prefix and the exact length) and every
// SQLExecute.
TEST_F(RealCatalogue, TheStatementsOfASearchReachTheDriverAsWritten) {
  const fs::path trace = m_folder / "trace.log";
  // Tracing is turned on by copying the fixture's odbcinst.ini, adding an [ODBC] section, and
  // pointing ODBCSYSINI at the copy.
  WriteFile(m_folder / "odbcinst.ini", ReadFile(m_odbcSysIni + "/odbcinst.ini") +
                                          "\n[ODBC]\nTrace=Yes\nTraceFile=" + trace.string() + "\n");
  setenv("ODBCSYSINI", m_folder.c_str(), 1);

  OpenSearchQueries(1, "JARABE");
  LookUpClassification("P1");
  LookUpClassification("P3");
  RestartProcessObjects();

  const std::string log = ReadFile(trace);
  // Each match captures the statement text as shown and the length the trace gives for it.
  const std::regex prepared(R"(SQL = \[(.*)\]\[length = (\d+) \(SQL_NTS\)\])");
  std::vector<std::pair<std::string, std::size_t>> statements;
  for (std::sregex_iterator it(log.begin(), log.end(), prepared), end; it != end; ++it)
    statements.emplace_back((*it)[1], std::stoul((*it)[2]));
  const std::string description =
      "SELECT \"Codigo\",\"Nombre\",\"DescripcionCorta\",\"Marca\",\"FotoG\",\"FotoP\",\"Costo\","
      "\"PVP\",\"IVA\",\"Descuento\",\"Oferta\",\"PlazoEntrega\",\"Stock\",\"Ponderacion\"  FROM "
      "\"DescripcionProductos\"";
  const std::vector<std::string> expected = {
      "SELECT DISTINCT Familia,Grupo from Productos",
      description,
      description + " ORDER BY FotoP DESC, Nombre",
      "SELECT DISTINCT Familia,Grupo from Productos WHERE Codigo = ?",
  };
  ASSERT_EQ(statements.size(), expected.size()) << "the second lookup is not prepared again";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [shown, length] = statements[i];
    EXPECT_EQ(length, expected[i].size()) << expected[i];
    // When the whole text is shown, it is compared exactly. Otherwise it must be at least 100
    // characters long, end in three dots, and match the start of the expected text.
    if (shown.size() == expected[i].size()) {
      EXPECT_EQ(shown, expected[i]);
    } else {
      ASSERT_GE(shown.size(), 100u);
      EXPECT_EQ(shown.substr(shown.size() - 3), "...");
      EXPECT_EQ(expected[i].compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << shown;
    }
  }
  std::size_t executes = 0;
  // This counts entry lines only, not the exits. Five are expected: three for the search
  // statements plus one for each lookup, even though the second lookup is not prepared again.
  for (std::size_t at = 0; (at = log.find("[SQLExecute.c]", at)) != std::string::npos; ++at)
    if (log.compare(log.find('\n', at) + 1, 9, "\t\tEntry:\n") == 0) ++executes;
  EXPECT_EQ(executes, 5u);
}

// Debian's own entry for the driver keeps its communication log on, and each
// process would then leave a file in the temp folder; the project's entry
// turns it off.
TEST_F(RealCatalogue, ASearchLeavesNoFileInTheTempFolder) {
  // The probe is a separate program. Running it in a child process gives a process id that the
  // temp files can be matched against.
  const std::string probe = TORVANE_SEARCH_PROBE;
  // This collects the names in /tmp that contain the child's process id and begin with psqlodbc or
  // mylog.
  auto filesOf = [](const std::string& pid) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/tmp")) {
      const std::string name = entry.path().filename();
      if (name.find(pid) != std::string::npos &&
          (name.rfind("psqlodbc", 0) == 0 || name.rfind("mylog", 0) == 0))
        found.push_back(entry.path());
    }
    return found;
  };
  auto search = [&](const std::string& sysIni) {
    // The child gets the chosen ODBCSYSINI and the fixture's ODBCINI. Every other inherited ODBC
    // variable is dropped, so the parent's settings cannot leak in.
    std::vector<std::string> environment = {"ODBCSYSINI=" + sysIni, "ODBCINI=" + m_odbcIni};
    for (const std::string& variable : InheritedEnvironment())
      if (variable.rfind("ODBC", 0) != 0) environment.push_back(variable);
    const ProcessResult result = RunProcess(probe, environment);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The first line of the probe's output is the process id that filesOf searches for.
    return result.out.substr(0, result.out.find('\n'));
  };

  EXPECT_EQ(filesOf(search(m_odbcSysIni)), std::vector<std::string>{});

  // If the system entry does not turn its log on, there is no case with files to contrast against.
  if (ReadFile("/etc/odbcinst.ini").find("CommLog=1") == std::string::npos)
    GTEST_SKIP() << "the system's driver entry does not log; nothing to compare with";
  const auto left = filesOf(search("/etc"));
  EXPECT_FALSE(left.empty()) << "the system's entry leaves a log file (shows the check can see one)";
  // The system entry's files are removed so that the check does not leave them behind.
  for (const auto& file : left) fs::remove(file);
}

// A driver nobody here wrote that offers no keyset-driven cursor.
TEST(SqliteDriver, KeysetOpenIsRefusedAndTheSetStaysClosed) {
  char pattern[] = "/tmp/torvane-sqlite-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  const fs::path file = folder / "catalogue.db";
  // std::system returns zero only when the sqlite3 shell ran and exited cleanly.
  ASSERT_EQ(std::system(("sqlite3 " + file.string() +
                         " \"CREATE TABLE t (a text, b text); INSERT INTO t VALUES ('x', 'y');\"")
                            .c_str()),
            0);
  // This driver entry is the test's own, and ODBCSYSINI alone decides where the SQLite driver is
  // found.
  WriteFile(folder / "odbcinst.ini", "[SQLite3]\nDriver=libsqlite3odbc.so\n");
  setenv("ODBCSYSINI", folder.c_str(), 1);

  class SqliteSet : public RecordSet {
   public:
    explicit SqliteSet(std::string connect) : m_connect(std::move(connect)) {}
    std::string A, B;

   protected:
    std::string DefaultConnect() const override { return m_connect; }
    // The default statement is only a bracketed table name.
    std::string DefaultSQL() const override { return "[t]"; }
    void ExchangeFields(FieldExchange& exchange) override {
      exchange.SetFieldType(FieldExchange::OutputColumn);
      exchange.Text("[a]", A);
      exchange.Text("[b]", B);
    }

   private:
    std::string m_connect;
  };

  {
    SqliteSet set("ODBC;DRIVER={SQLite3};Database=" + file.string());
    // Open with no arguments is expected to fail with DbErrKeysetNotSupported.
    EXPECT_EQ(FailureCode([&] { set.Open(); }), DbErrKeysetNotSupported);
    EXPECT_FALSE(set.IsOpen());
    // A keeps its empty start value because no row was read.
    EXPECT_EQ(set.A, "");
  }
  // The set was destroyed at the closing brace above, before its database file is removed here.
  fs::remove_all(folder);
}

}  // namespace
