#include "catalogue_import/copy_script.h"

#include <initializer_list>
#include <string>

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

constexpr const char* kDescriptionColumnList =
    "\"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", \"FotoG\", \"FotoP\", \"Costo\", \"PVP\", \"IVA\", "
    "\"Descuento\", \"Oferta\", \"PlazoEntrega\", \"Stock\", \"Ponderacion\"";

}  // namespace

CopyScript::CopyScript(std::ostream& out) : m_out(out) {
  m_out << "-- The shop catalogue, written by catalogue-import.\n";
  // The descriptions go through a staging table, numbered in file order, and
  // are written to the table in the order of the search's sorted read, so
  // that the server finds them in that order instead of sorting the whole
  // table on every search.
  m_out << "CREATE TEMPORARY TABLE incoming_descriptions (file_order integer, \"Codigo\" text, \"Nombre\" text, "
           "\"DescripcionCorta\" text, \"Marca\" text, \"FotoG\" text, \"FotoP\" text, \"Costo\" text, \"PVP\" text, "
           "\"IVA\" text, \"Descuento\" text, \"Oferta\" text, \"PlazoEntrega\" text, \"Stock\" text, \"Ponderacion\" "
           "text) ON COMMIT DROP;\n"
        << "COPY incoming_descriptions (file_order, " << kDescriptionColumnList << ") FROM STDIN;\n";
}

void CopyScript::Add(const Product& p) {
  const std::string number = std::to_string(++m_products);
  WriteRow(m_out, {&number, &p.Codigo, &p.Nombre, &p.DescripcionCorta, &p.Marca, &p.FotoG, &p.FotoP, &p.Costo, &p.PVP,
                   &p.IVA, &p.Descuento, &p.Oferta, &p.PlazoEntrega, &p.Stock, &p.Ponderacion});
}

void CopyScript::EndProducts() {
  if (m_productsEnded) return;
  m_productsEnded = true;
  m_out << "\\.\n"
        << "INSERT INTO \"DescripcionProductos\" (" << kDescriptionColumnList << ")\n  SELECT "
        << kDescriptionColumnList << "\n  FROM incoming_descriptions ORDER BY \"FotoP\" DESC, \"Nombre\", file_order;\n"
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
