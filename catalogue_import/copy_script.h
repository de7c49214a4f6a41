#pragma once
// The catalogue as a psql script for `scripts/catalogue-db load`, which
// empties both tables and runs the script in one transaction: the
// descriptions copied into a staging table and written in the order of the
// search's sorted read ("FotoP" descending, then "Nombre", equal keys in file
// order), the classifications copied in file order, then fresh planner
// statistics of both tables. The bytes stay Latin-1 (the loader's client
// encoding). Rows are written to the stream as they are given, every product
// before the first classification.
#include <cstddef>
#include <ostream>

#include "catalogue_import/catalogue_files.h"

class CopyScript {
 public:
  // Writes the script's start.
  explicit CopyScript(std::ostream& out);

  void Add(const Product& product);
  void Add(const Classification& classification);
  // Writes the script's end.
  void Finish();

 private:
  void EndProducts();

  std::ostream& m_out;
  std::size_t m_products = 0;
  bool m_productsEnded = false;
};
