#include "catalogue/descripcion_productos_set.h"

#include <vector>

#include "catalogue/data_source.h"

namespace {

// Each column's name as the statement writes it, "[Codigo]", in column order;
// made once, as every fetched row walks the fields again.
const std::vector<std::string>& BracketedColumnNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> bracketed;
    for (const DescriptionColumn& column : kDescriptionColumns) bracketed.push_back("[" + std::string(column.name) + "]");
    return bracketed;
  }();
  return names;
}

}  // namespace

DescripcionProductosSet::DescripcionProductosSet() { m_nClassOpenType = keysetDriven; }

std::string DescripcionProductosSet::DefaultConnect() const { return kDataSourceConnect; }

std::string DescripcionProductosSet::DefaultSQL() const { return "[DescripcionProductos]"; }

// Every column is declared, selected and fetched, also those the page never shows.
void DescripcionProductosSet::ExchangeFields(FieldExchange& exchange) {
  exchange.SetFieldType(FieldExchange::OutputColumn);
  const std::vector<std::string>& names = BracketedColumnNames();
  for (std::size_t i = 0; i < kDescriptionColumns.size(); ++i) {
    exchange.Text(names[i].c_str(), this->*kDescriptionColumns[i].field);
  }
}
