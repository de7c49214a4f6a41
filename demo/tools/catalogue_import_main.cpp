// catalogue-import [--allow-scripts] FOLDER: checks a shop's catalogue in CSV
// files and writes it to standard output as a script for
// `scripts/catalogue-db load`. Problems go to standard error, each naming its
// file and line; on any error nothing is written to standard output and the
// exit status is 1. A value that would run script in the shopper's browser is
// such an error unless --allow-scripts is given.
//
// The files are read as streams and the script is written as they are read,
// into a scratch file that goes to standard output only once the whole
// catalogue has passed: memory holds a row and the product codes, whatever the
// size of the files.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "demo/tools/catalogue_files.h"
#include "demo/tools/copy_script.h"

namespace {

// A read-write file in the temp folder whose name is gone as soon as it is
// open: nobody else reaches it, and it disappears with the process.
bool OpenScratchFile(std::fstream& file) {
  std::string name = (std::filesystem::temp_directory_path() / "catalogue-import.XXXXXX").string();
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) return false;
  file.open(name, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
  close(descriptor);
  std::remove(name.c_str());
  return file.is_open();
}

}  // namespace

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
  std::fstream script;
  if (!OpenScratchFile(script)) {
    std::cerr << "catalogue-import: cannot make a scratch file in " << std::filesystem::temp_directory_path().string()
              << '\n';
    return 1;
  }
  CatalogueReport report;
  CopyScript copy(script);
  std::size_t products = 0;
  std::size_t classifications = 0;
  ReadCatalogue(argv[1], report, scripts,
                {[&](const Product& product) {
                   copy.Add(product);
                   ++products;
                 },
                 [&](const Classification& classification) {
                   copy.Add(classification);
                   ++classifications;
                 }});
  copy.Finish();
  report.warnings.Print(std::cerr, "warning");
  report.errors.Print(std::cerr, "error");
  if (!report.errors.empty()) {
    std::cerr << "catalogue-import: nothing loaded; correct the files and run it again\n";
    return 1;
  }
  script.flush();
  if (!script) {
    std::cerr << "catalogue-import: could not write the scratch file\n";
    return 1;
  }
  script.seekg(0);
  std::cout << script.rdbuf();
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "catalogue-import: could not write the script\n";
    return 1;
  }
  std::cerr << "catalogue-import: " << products << " products, " << classifications << " classification rows\n";
  return 0;
}
