#pragma once
#include <string>
#include "catalogue/description_columns.h"
#include "catalogue/record_set.h"

// One row of DescripcionProductos: fourteen text fields in column order
// (catalogue/description_columns.h), read from the whole table
// ("[DescripcionProductos]") of the data source DBTorvane.
class DescripcionProductosSet : public RecordSet, public DescriptionRow {
 public:
  DescripcionProductosSet();

 protected:
  std::string DefaultConnect() const override;
  std::string DefaultSQL() const override;
  void ExchangeFields(FieldExchange& exchange) override;
};
