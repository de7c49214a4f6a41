/*
 * Builds the process-wide FixtureCatalogues. On the first Get it loads each fixture SQL file into
 * a database of its own through the catalogue-db script, and it keeps the ODBC settings the script
 * prints for that database. Shell runs each script call through popen. It throws when the pipe
 * cannot be opened or the command exits with a nonzero status, so a broken fixture stops the tests
 * on first use.
 */
#include "tests/search_page/fixture_catalogues.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TORVANE_SEARCH_PAGE_TESTS;  // tests/search_page

// Runs a shell command and returns its standard output without the last line feeds.
std::string Shell(const std::string& command) {
  // pclose as the deleter closes the pipe if reading or appending throws. release then hands the
  // pipe to the explicit pclose so that its status can be checked.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("popen " + command);
  std::string out;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) out.append(buffer.data(), n);
  if (pclose(pipe.release()) != 0) throw std::runtime_error("failed: " + command);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

}  // namespace

const FixtureCatalogues& FixtureCatalogues::Get() {
  // If the constructor throws, the static stays uninitialised and the next Get tries again.
  static const FixtureCatalogues catalogues;
  return catalogues;
}

FixtureCatalogues::FixtureCatalogues() {
  const char* home = std::getenv("CATALOGUE_DB_HOME");
  if (home == nullptr) throw std::runtime_error("run under CTest: the catalogue_db fixture sets CATALOGUE_DB_HOME");
  m_home = home;
  const fs::path script = kSourceDir / "../../scripts/catalogue-db";
  for (const std::string catalogue : {"botica", "cremas", "gasas", "hostil", "largo", "una_conexion"}) {
    const std::string db = "search_page_" + catalogue;
    Shell(Quoted(script) + " load " + Quoted(kSourceDir / "fixtures" / (catalogue + ".sql")) + " --db " + db);
    m_odbcIni[catalogue] = Shell(Quoted(script) + " odbcini " + db);
  }
  // "down" names a database that is never created, so its settings point at a data source that
  // cannot be reached.
  m_odbcIni["down"] = Shell(Quoted(script) + " odbcini search_page_never_created");
}
