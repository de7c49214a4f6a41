// catalogue-import FOLDER: checks a shop's catalogue in CSV files and writes
// it to standard output as a script for `scripts/catalogue-db load`.
// Problems go to standard error, each naming its file and line; on any error
// nothing is written to standard output and the exit status is 1.
#include <cstdio>
#include <iostream>

#include "demo/tools/catalogue_files.h"
#include "demo/tools/copy_script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: catalogue-import FOLDER\n"
                 "  FOLDER holds DescripcionProductos.csv and Productos.csv (Latin-1, with a header row)\n";
    return 2;
  }
  CatalogueReport report;
  const Catalogue catalogue = ReadCatalogue(argv[1], report);
  for (const std::string& warning : report.warnings) std::cerr << "warning: " << warning << '\n';
  constexpr std::size_t kShownErrors = 30;
  for (std::size_t i = 0; i < report.errors.size() && i < kShownErrors; ++i) {
    std::cerr << "error: " << report.errors[i] << '\n';
  }
  if (report.errors.size() > kShownErrors) {
    std::cerr << "error: ... and " << report.errors.size() - kShownErrors << " more\n";
  }
  if (!report.errors.empty()) {
    std::cerr << "catalogue-import: nothing loaded; correct the files and run it again\n";
    return 1;
  }
  std::cout << CopyScript(catalogue);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "catalogue-import: could not write the script\n";
    return 1;
  }
  std::cerr << "catalogue-import: " << catalogue.products.size() << " products, " << catalogue.classifications.size()
            << " classification rows\n";
  return 0;
}
