#include "catalogue/search_queries.h"

#include "catalogue/catalogue_objects.h"
#include "catalogue/odbc_connection.h"
#include "search_page/page_writer.h"

namespace {

constexpr const char* kDatabaseDownLine = "No ha sido posible acceder a la base de datos<br>";

// `text` inside an SQL string literal: every "'" written twice.
std::string AsLiteralContent(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

// The statement run on ClassificationSet for a search mode.
std::string ClassificationStatement(int searchMode, const std::string& searchText) {
  switch (searchMode) {
    case 1:
      return "SELECT DISTINCT Familia,Grupo from Productos";
    case 2:
      return "SELECT DISTINCT Productos.Codigo from Productos WHERE Seccion = '" +
             AsLiteralContent(searchText) + "' ";
    case 3:
      return "SELECT DISTINCT Productos.Codigo from Productos WHERE Familia = '" +
             AsLiteralContent(searchText) + "'";
    case 4:
      return "SELECT DISTINCT Productos.Codigo from Productos WHERE Grupo = '" +
             AsLiteralContent(searchText) + "'";
    default:
      return {};
  }
}

}  // namespace

bool CheckDatabase() {
  try {
    OdbcConnection connection;
    // Names the data source twice (in the connect string and by name); the
    // driver manager takes the first. Only a failure is looked at.
    connection.Open("DBTorvane", false, false, "ODBC;DSN=DBTorvane", false);
  } catch (...) {
    WriteResponseText(kDatabaseDownLine);
    return false;
  }
  return true;
}

void OpenSearchQueries(int searchMode, const std::string& searchText) {
  const bool reachable = CheckDatabase();
  try {
    ClassificationSet.Open(RecordSet::keysetDriven, ClassificationStatement(searchMode, searchText), 0);
    DescriptionSet.Open(RecordSet::useDefaultType, {}, 0);
    SortDescriptions();
  } catch (...) {
    // Nothing of the page is written yet: a search that fails here (the sets
    // cannot connect although the test could, a pooler gave up waiting)
    // answers as an unreachable data source does instead of with a blank page.
    if (reachable) WriteResponseText(kDatabaseDownLine);
    throw;
  }
}

void SortDescriptions() {
  DescriptionSet.m_strOrderBy = "FotoP DESC, Nombre";
  DescriptionSet.Requery();
}

void LookUpClassification(const std::string& code) {
  ClassificationSet.m_strWhere = "Codigo = ?";
  ClassificationSet.ParamCodigo = code;
  ClassificationSet.Requery();
}
