#pragma once
#include <string>
#include "catalogue/record_set.h"

// One row of DescripcionProductos: fourteen text fields in column order.
class DescripcionProductosSet : public RecordSet {
 public:
  DescripcionProductosSet();

  std::string Codigo, Nombre, DescripcionCorta, Marca, FotoG, FotoP, Costo, PVP, IVA, Descuento,
      Oferta, PlazoEntrega, Stock, Ponderacion;
};
