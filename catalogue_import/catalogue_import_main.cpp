// catalogue-import [--allow-scripts] [--allow-empty] FOLDER: checks a shop's catalogue in CSV
// files and writes it to standard output as a script for
// `scripts/catalogue-db load`. Problems go to standard error, each naming its
// file and line; on any error nothing is written to standard output and the
// exit status is 1. A value holding markup the shop's pages do not accept
// (catalogue_markup.h: anything but a few tags and http:, https: or relative
// links) is such an error unless --allow-scripts is given, and so is a
// catalogue without products unless --allow-empty is given.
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

#include "catalogue_import/catalogue_files.h"
#include "catalogue_import/copy_script.h"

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
  bool allowEmpty = false;
  const char* folder = nullptr;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--allow-scripts") {
      scripts = ScriptValues::Allowed;
    } else if (argument == "--allow-empty") {
      allowEmpty = true;
    } else if (argument.starts_with("-") || folder != nullptr) {
      usage = true;
    } else {
      folder = argv[i];
    }
  }
  if (usage || folder == nullptr) {
    std::cerr << "usage: catalogue-import [--allow-scripts] [--allow-empty] FOLDER\n"
                 "  FOLDER holds DescripcionProductos.csv and Productos.csv (Latin-1, with a header row)\n"
                 "  --allow-scripts  load values holding markup the pages do not accept, as written\n"
                 "  --allow-empty    load a catalogue without products (every search then finds nothing)\n";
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
  ReadCatalogue(folder, report, scripts,
                {[&](const Product& product) {
                   copy.Add(product);
                   ++products;
                 },
                 [&](const Classification& classification) {
                   copy.Add(classification);
                   ++classifications;
                 }});
  copy.Finish();
  if (products == 0 && report.errors.empty() && !allowEmpty) {
    report.errors.Add(std::string(kDescriptionFile) +
                      " holds no products: loading it would empty the shop, and every search would find nothing; "
                      "give --allow-empty to load it anyway");
  }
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
