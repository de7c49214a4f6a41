#include "catalogue/productos_set.h"

#include "catalogue/data_source.h"

ProductosSet::ProductosSet() { m_nClassOpenType = keysetDriven; }

std::string ProductosSet::DefaultConnect() const { return kDataSourceConnect; }

// Never composed: the search always opens the set with a statement of its own.
std::string ProductosSet::DefaultSQL() const { return "[Productos]"; }

void ProductosSet::ExchangeFields(FieldExchange& exchange) {
  exchange.SetFieldType(FieldExchange::OutputColumn);
  exchange.Text("[Codigo]", Codigo);
  exchange.Text("[Seccion]", Seccion);
  exchange.Text("[Familia]", Familia);
  exchange.Text("[Grupo]", Grupo);
  exchange.SetFieldType(FieldExchange::InputParam);
  exchange.Text("Codigo", ParamCodigo);
}
