#include "catalogue/search_queries.h"

#include "catalogue/catalogue_objects.h"
#include "catalogue/data_source.h"
#include "catalogue/odbc_connection.h"

namespace {

// `text` inside an SQL string literal: every "'" written twice.
std::string AsLiteralContent(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

// The statement run on ClassificationSet for a search mode. The search runs
// mode 1 alone (the family and group pairs); modes 2 to 4 (the codes of a
// section, a family or a group) are not reached by it and stay as the
// interface of OpenSearchQueries.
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
    connection.Open(kDataSourceName, false, false, kDataSourceConnect, false);
  } catch (...) {
    return false;
  }
  return true;
}

void OpenSearchQueries(int searchMode, const std::string& searchText) {
  ClassificationSet.Open(RecordSet::keysetDriven, ClassificationStatement(searchMode, searchText), 0);
  DescriptionSet.Open(RecordSet::useDefaultType, {}, 0);
  SortDescriptions();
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
