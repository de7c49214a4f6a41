#include "catalogue/descripcion_productos_set.h"

#include "catalogue/data_source.h"

DescripcionProductosSet::DescripcionProductosSet() { m_nClassOpenType = keysetDriven; }

std::string DescripcionProductosSet::DefaultConnect() const { return kDataSourceConnect; }

std::string DescripcionProductosSet::DefaultSQL() const { return "[DescripcionProductos]"; }

// Every column is declared, selected and fetched, also those the page never shows.
void DescripcionProductosSet::ExchangeFields(FieldExchange& exchange) {
  exchange.SetFieldType(FieldExchange::OutputColumn);
  exchange.Text("[Codigo]", Codigo);
  exchange.Text("[Nombre]", Nombre);
  exchange.Text("[DescripcionCorta]", DescripcionCorta);
  exchange.Text("[Marca]", Marca);
  exchange.Text("[FotoG]", FotoG);
  exchange.Text("[FotoP]", FotoP);
  exchange.Text("[Costo]", Costo);
  exchange.Text("[PVP]", PVP);
  exchange.Text("[IVA]", IVA);
  exchange.Text("[Descuento]", Descuento);
  exchange.Text("[Oferta]", Oferta);
  exchange.Text("[PlazoEntrega]", PlazoEntrega);
  exchange.Text("[Stock]", Stock);
  exchange.Text("[Ponderacion]", Ponderacion);
}
