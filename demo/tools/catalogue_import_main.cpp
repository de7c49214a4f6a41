// catalogue-import [--allow-scripts] FOLDER: checks a shop's catalogue in CSV
// files and writes it to standard output as a script for
// `scripts/catalogue-db load`. Problems go to standard error, each naming its
// file and line; on any error nothing is written to standard output and the
// exit status is 1. A value that would run script in the shopper's browser is
// such an error unless --allow-scripts is given.
#include <cstdio>
#include <iostream>
#include <string_view>

#include "demo/tools/catalogue_files.h"
#include "demo/tools/copy_script.h"

int main(int argc, char** argv) {
  ScriptValues scripts = ScriptValues::Refused;
  if (argc == 3 && std::string_view(argv[1]) == "--allow-scripts") {
    scripts = ScriptValues::Allowed;
    ++argv;
    --argc;
  }
  if (argc != 2 || std::string_view(argv[1]).starts_with("-")) {
    std::cerr << "usage: catalogue-import [--allow-scripts] FOLDER\n"
                 "  FOLDER holds DescripcionProductos.csv and Productos.csv (Latin-1, with a header row)\n"
                 "  --allow-scripts  load values that would run script in the shopper's browser\n";
    return 2;
  }
  CatalogueReport report;
  const Catalogue catalogue = ReadCatalogue(argv[1], report, scripts);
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
