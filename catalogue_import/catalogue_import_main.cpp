// catalogue-import [--check] [--allow-scripts] [--allow-empty] [--allow-unknown-codes]
//                  [--encoding latin1|utf-8|windows-1252] FOLDER:
// checks a shop's catalogue in CSV files and writes it to standard output as a
// script for `scripts/catalogue-db load`. Problems go to standard error, each
// naming its file and line; on any error nothing is written to standard
// output and the exit status is 1. Every value is checked by its column's rule
// (column_rules.h): markup the page cannot hold where it puts the value is
// such an error unless --allow-scripts is given; so is a classification of a
// product the descriptions lack unless --allow-unknown-codes is given, and a
// catalogue without products unless --allow-empty is given. Each file's
// encoding is guessed from the whole file unless --encoding names it. With
// --check the same checks run and no script is written: the exit status is 0
// only when the catalogue would load.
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
#include <optional>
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

constexpr const char* kUsage =
    "usage: catalogue-import [--check] [--allow-scripts] [--allow-empty] [--allow-unknown-codes]\n"
    "                        [--encoding latin1|utf-8|windows-1252] FOLDER\n"
    "  FOLDER holds DescripcionProductos.csv and Productos.csv (a header row naming the columns);\n"
    "  the load script goes to standard output, problems to standard error with file and line\n"
    "  --check                every check, no script: exit status 0 only if the catalogue would load\n"
    "  --allow-scripts        load values holding markup the pages do not accept, as written\n"
    "  --allow-empty          load a catalogue without products (every search then finds nothing)\n"
    "  --allow-unknown-codes  load rows of Productos.csv whose product is not in DescripcionProductos.csv\n"
    "  --encoding NAME        read both files as latin1, utf-8 or windows-1252 (guessed from each\n"
    "                         whole file otherwise); the catalogue is stored as Latin-1\n";

}  // namespace

int main(int argc, char** argv) {
  ReadOptions options;
  bool allowEmpty = false;
  bool checkOnly = false;
  const char* folder = nullptr;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--allow-scripts") {
      options.allowScripts = true;
    } else if (argument == "--allow-empty") {
      allowEmpty = true;
    } else if (argument == "--allow-unknown-codes") {
      options.allowUnknownCodes = true;
    } else if (argument == "--check") {
      checkOnly = true;
    } else if (argument == "--encoding" || argument.starts_with("--encoding=")) {
      std::string_view name;
      if (argument == "--encoding") {
        if (++i < argc) name = argv[i];
      } else {
        name = argument.substr(argument.find('=') + 1);
      }
      options.encoding = EncodingNamed(name);
      usage = usage || !options.encoding;
    } else if (argument.starts_with("-") || folder != nullptr) {
      usage = true;
    } else {
      folder = argv[i];
    }
  }
  if (usage || folder == nullptr) {
    std::cerr << kUsage;
    return 2;
  }
  std::fstream script;
  if (!checkOnly && !OpenScratchFile(script)) {
    std::cerr << "catalogue-import: cannot make a scratch file in " << std::filesystem::temp_directory_path().string()
              << '\n';
    return 1;
  }
  CatalogueReport report;
  std::optional<CopyScript> copy;
  if (!checkOnly) copy.emplace(script);
  std::size_t products = 0;
  std::size_t classifications = 0;
  ReadCatalogue(folder, report, options,
                {[&](const Product& product) {
                   if (copy) copy->Add(product);
                   ++products;
                 },
                 [&](const Classification& classification) {
                   if (copy) copy->Add(classification);
                   ++classifications;
                 }});
  if (copy) copy->Finish();
  if (products == 0 && report.errors.empty() && !allowEmpty) {
    report.errors.Add(std::string(kDescriptionFile) +
                      " holds no products: loading it would empty the shop, and every search would find nothing; "
                      "give --allow-empty to load it anyway");
  }
  report.notes.Print(std::cerr, "note");
  report.warnings.Print(std::cerr, "warning");
  report.errors.Print(std::cerr, "error");
  if (!report.errors.empty()) {
    std::cerr << (checkOnly ? "catalogue-import: the catalogue would not load; correct the files\n"
                            : "catalogue-import: nothing loaded; correct the files and run it again\n");
    return 1;
  }
  if (checkOnly) {
    std::cerr << "catalogue-import: the catalogue would load: " << products << " products, " << classifications
              << " classification rows\n";
    return 0;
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
