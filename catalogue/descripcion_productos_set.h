#pragma once
#include <string>
#include "catalogue/record_set.h"

// One row of DescripcionProductos: fourteen text fields in column order, read
// from the whole table ("[DescripcionProductos]") of the data source DBTorvane.
class DescripcionProductosSet : public RecordSet {
 public:
  DescripcionProductosSet();

  std::string Codigo, Nombre, DescripcionCorta, Marca, FotoG, FotoP, Costo, PVP, IVA, Descuento,
      Oferta, PlazoEntrega, Stock, Ponderacion;

 protected:
  std::string DefaultConnect() const override;
  std::string DefaultSQL() const override;
  void ExchangeFields(FieldExchange& exchange) override;
};
