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

}  // namespace

std::string CopyScript(const Catalogue& catalogue) {
  std::string out = "-- The shop catalogue, written by catalogue-import.\n";
  out += "COPY productos (codigo, seccion, familia, grupo) FROM STDIN;\n";
  for (const Classification& c : catalogue.classifications) {
    AppendRow(out, {&c.Codigo, &c.Seccion, &c.Familia, &c.Grupo});
  }
  out += "\\.\n";
  out +=
      "COPY \"DescripcionProductos\" (\"Codigo\", \"Nombre\", \"DescripcionCorta\", \"Marca\", \"FotoG\", \"FotoP\", "
      "\"Costo\", \"PVP\", \"IVA\", \"Descuento\", \"Oferta\", \"PlazoEntrega\", \"Stock\", \"Ponderacion\") FROM "
      "STDIN;\n";
  for (const Product& p : catalogue.products) {
    AppendRow(out, {&p.Codigo, &p.Nombre, &p.DescripcionCorta, &p.Marca, &p.FotoG, &p.FotoP, &p.Costo, &p.PVP, &p.IVA,
                    &p.Descuento, &p.Oferta, &p.PlazoEntrega, &p.Stock, &p.Ponderacion});
  }
  out += "\\.\n";
  return out;
}
