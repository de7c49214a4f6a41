#include "demo/tools/copy_script.h"

#include <initializer_list>

namespace {

// One value in COPY's text format. Catalogue values hold no control bytes
// (the CSV reader refuses them), so only the backslash needs escaping.
void AppendValue(std::string& out, const std::string& value) {
  for (char c : value) {
    if (c == '\\') out += '\\';
    out += c;
  }
}

void AppendRow(std::string& out, std::initializer_list<const std::string*> values) {
  bool first = true;
  for (const std::string* value : values) {
    if (!first) out += '\t';
    first = false;
    AppendValue(out, *value);
  }
  out += '\n';
}

constexpr const char* kDescriptionColumnList =
    "\"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", \"FotoG\", \"FotoP\", \"Costo\", \"PVP\", \"IVA\", "
    "\"Descuento\", \"Oferta\", \"PlazoEntrega\", \"Stock\", \"Ponderacion\"";

}  // namespace

std::string CopyScript(const Catalogue& catalogue) {
  std::string out = "-- The shop catalogue, written by catalogue-import.\n";
  out += "COPY productos (codigo, seccion, familia, grupo) FROM STDIN;\n";
  for (const Classification& c : catalogue.classifications) {
    AppendRow(out, {&c.Codigo, &c.Seccion, &c.Familia, &c.Grupo});
  }
  out += "\\.\n";
  // The descriptions go through a staging table, numbered in file order, and
  // are written to the table in the order of the search's sorted read: the
  // server then reads them in that order (rows with equal sort keys in file
  // order) instead of sorting the whole table on every search.
  out +=
      "CREATE TEMPORARY TABLE incoming_descriptions (file_order integer, \"Codigo\" text, \"Nombre\" text, "
      "\"DescripcionCorta\" text, \"Marca\" text, \"FotoG\" text, \"FotoP\" text, \"Costo\" text, \"PVP\" text, "
      "\"IVA\" text, \"Descuento\" text, \"Oferta\" text, \"PlazoEntrega\" text, \"Stock\" text, \"Ponderacion\" "
      "text) ON COMMIT DROP;\n";
  out += std::string("COPY incoming_descriptions (file_order, ") + kDescriptionColumnList + ") FROM STDIN;\n";
  std::size_t order = 0;
  for (const Product& p : catalogue.products) {
    const std::string number = std::to_string(++order);
    AppendRow(out, {&number, &p.Codigo, &p.Nombre, &p.DescripcionCorta, &p.Marca, &p.FotoG, &p.FotoP, &p.Costo, &p.PVP,
                    &p.IVA, &p.Descuento, &p.Oferta, &p.PlazoEntrega, &p.Stock, &p.Ponderacion});
  }
  out += "\\.\n";
  out += std::string("INSERT INTO \"DescripcionProductos\" (") + kDescriptionColumnList + ")\n  SELECT " +
         kDescriptionColumnList + "\n  FROM incoming_descriptions ORDER BY \"FotoP\" DESC, \"Nombre\", file_order;\n";
  // Statistics of the new contents, so that the planner's choices fit them.
  out += "ANALYZE productos, \"DescripcionProductos\";\n";
  return out;
}
