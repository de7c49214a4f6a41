#pragma once
// The fixture catalogues of fixtures/, each loaded into a database of its own
// in the private PostgreSQL of the catalogue_db CTest fixture, once per
// process, at first use.
#include <filesystem>
#include <map>
#include <string>

class FixtureCatalogues {
 public:
  static const FixtureCatalogues& Get();

  // The folder of the catalogue_db fixture's files (CATALOGUE_DB_HOME).
  const std::filesystem::path& Home() const { return m_home; }
  // ODBCSYSINI and ODBCINI for a catalogue ("botica", "cremas", "gasas",
  // "hostil", "largo", "una_conexion"), or for "down", a database that does
  // not exist.
  std::string OdbcSysIni() const { return (m_home / "odbc").string(); }
  const std::string& OdbcIni(const std::string& catalogue) const { return m_odbcIni.at(catalogue); }

 private:
  FixtureCatalogues();

  std::filesystem::path m_home;
  std::map<std::string, std::string> m_odbcIni;
};
