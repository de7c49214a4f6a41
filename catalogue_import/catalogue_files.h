#pragma once
// A shop's catalogue as two CSV files in one folder, one per table:
// DescripcionProductos.csv (fourteen columns) and Productos.csv (four), each
// with a header row (see csv_table.h for the format).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue_import/message_list.h"

inline const std::vector<std::string> kDescriptionColumns = {
    "Codigo", "Nombre", "DescripcionCorta", "Marca",  "FotoG",        "FotoP", "Costo",
    "PVP",    "IVA",    "Descuento",        "Oferta", "PlazoEntrega", "Stock", "Ponderacion"};
inline const std::vector<std::string> kClassificationColumns = {"Codigo", "Seccion", "Familia", "Grupo"};

inline constexpr const char* kDescriptionFile = "DescripcionProductos.csv";
inline constexpr const char* kClassificationFile = "Productos.csv";

// One row of DescripcionProductos.
struct Product {
  std::string Codigo, Nombre, DescripcionCorta, Marca, FotoG, FotoP, Costo, PVP, IVA, Descuento, Oferta, PlazoEntrega,
      Stock, Ponderacion;
};

// One row of Productos: a product filed under a section, a family and a group.
struct Classification {
  std::string Codigo, Seccion, Familia, Grupo;
};

struct Catalogue {
  std::vector<Product> products;                // in file order
  std::vector<Classification> classifications;  // in file order
};

struct CatalogueReport {
  MessageList errors;    // the catalogue must not be loaded
  MessageList warnings;  // loads, but the shop should look at it
};

// Where the rows of a catalogue go as they are read: every product, in file
// order, then every classification, in file order.
struct CatalogueRows {
  std::function<void(const Product&)> product;
  std::function<void(const Classification&)> classification;
};

// Whether a value holding markup the shop's pages do not accept
// (catalogue_markup.h) is an error or is loaded as written.
enum class ScriptValues { Refused, Allowed };

// Reads both files from `folder` (file names compared without regard to
// letter case), DescripcionProductos.csv first, each as a stream, passing each
// row without problems to `rows` as it is read; memory holds one row and the
// product codes. Errors: a file missing or unreadable, any problem of
// CsvReader, an empty or repeated product code, markup the pages do not accept
// unless `scripts` allows it. Warnings: a product filed under no group, a
// classification of an unknown product.
void ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, ScriptValues scripts,
                   const CatalogueRows& rows);

// The same, keeping the whole catalogue.
Catalogue ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report,
                        ScriptValues scripts = ScriptValues::Refused);
