#include "catalogue_import/copy_script.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// One value in COPY's text format. Catalogue values hold no control bytes
// (the CSV reader refuses them), so only the backslash needs escaping.
void AppendValue(std::string& out, const std::string& value) {
  for (char c : value) {
    if (c == '\\') out += '\\';
    out += c;
  }
}

void WriteRow(std::ostream& out, std::initializer_list<const std::string*> values) {
  std::string line;
  bool first = true;
  for (const std::string* value : values) {
    if (!first) line += '\t';
    first = false;
    AppendValue(line, *value);
  }
  line += '\n';
  out << line;
}

// The description columns, each quoted and followed by `after`, separated by ", ".
std::string DescriptionColumnList(std::string_view after = "") {
  std::string list;
  for (const DescriptionColumn& column : kDescriptionColumns) {
    if (!list.empty()) list += ", ";
    list += "\"" + std::string(column.name) + "\"" + std::string(after);
  }
  return list;
}

}  // namespace

CopyScript::CopyScript(std::ostream& out) : m_out(out) {
  m_out << "-- The shop catalogue, written by catalogue-import.\n";
  // The descriptions go through a staging table, numbered in file order, and
  // are written to the table in the order of the search's sorted read, so
  // that the server finds them in that order instead of sorting the whole
  // table on every search.
  m_out << "CREATE TEMPORARY TABLE incoming_descriptions (file_order integer, " << DescriptionColumnList(" text")
        << ") ON COMMIT DROP;\n"
        << "COPY incoming_descriptions (file_order, " << DescriptionColumnList() << ") FROM STDIN;\n";
}

void CopyScript::Add(const Product& product) {
  std::string line = std::to_string(++m_products);
  for (const DescriptionColumn& column : kDescriptionColumns) {
    line += '\t';
    AppendValue(line, product.*column.field);
  }
  line += '\n';
  m_out << line;
}

void CopyScript::EndProducts() {
  if (m_productsEnded) return;
  m_productsEnded = true;
  const std::string columns = DescriptionColumnList();
  m_out << "\\.\n"
        << "INSERT INTO \"DescripcionProductos\" (" << columns << ")\n  SELECT " << columns
        << "\n  FROM incoming_descriptions ORDER BY \"FotoP\" DESC, \"Nombre\", file_order;\n"
        << "COPY productos (codigo, seccion, familia, grupo) FROM STDIN;\n";
}

void CopyScript::Add(const Classification& c) {
  EndProducts();
  WriteRow(m_out, {&c.Codigo, &c.Seccion, &c.Familia, &c.Grupo});
}

void CopyScript::Finish() {
  EndProducts();
  // Statistics of the new contents, so that the planner's choices fit them.
  m_out << "\\.\nANALYZE productos, \"DescripcionProductos\";\n";
}
