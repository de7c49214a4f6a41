// shop-pages CATALOGUE_FOLDER SITE_FOLDER: writes the parts of the demo shop
// that come from the catalogue (category and product pages, top-frame pages,
// menu, offers block, pictures) into SITE_FOLDER.
#include <fstream>
#include <iostream>

#include "catalogue_import/catalogue_files.h"
#include "demo/tools/shop_pages.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: shop-pages CATALOGUE_FOLDER SITE_FOLDER\n";
    return 2;
  }
  CatalogueReport report;
  const Catalogue catalogue = ReadCatalogue(argv[1], report);
  report.errors.Print(std::cerr, "error");
  if (!report.errors.empty()) return 1;

  std::vector<std::string> warnings;
  const SiteFiles files = MakeShopPages(catalogue, warnings);
  report.warnings.Print(std::cerr, "warning");
  for (const std::string& warning : warnings) std::cerr << "warning: " << warning << '\n';

  const std::filesystem::path site = argv[2];
  for (const auto& [path, content] : files) {
    const std::filesystem::path target = site / path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
      std::cerr << "shop-pages: cannot write " << target.string() << '\n';
      return 1;
    }
  }
  std::cerr << "shop-pages: " << files.size() << " files in " << site.string() << '\n';
  return 0;
}
