#pragma once
#include <string>
#include "catalogue/record_set.h"

// One row of Productos, bound by position: under the search statements
// `Codigo` receives the family text and `Seccion` the group text.
class ProductosSet : public RecordSet {
 public:
  ProductosSet();

  std::string Codigo, Seccion, Familia, Grupo;
  std::string ParamCodigo;  // value of the "?" marker of the lookup filter

 protected:
  std::string DefaultConnect() const override;
  std::string DefaultSQL() const override;
  void ExchangeFields(FieldExchange& exchange) override;
};
