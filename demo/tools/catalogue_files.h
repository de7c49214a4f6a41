#pragma once
// A shop's catalogue as two CSV files in one folder, one per table:
// DescripcionProductos.csv (fourteen columns) and Productos.csv (four), each
// with a header row (see csv_table.h for the format).
#include <filesystem>
#include <string>
#include <vector>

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
  std::vector<std::string> errors;    // the catalogue must not be loaded
  std::vector<std::string> warnings;  // loads, but the shop should look at it
};

// Whether a value that would run script in the shopper's browser
// (script_markup.h) is an error or is loaded as written.
enum class ScriptValues { Refused, Allowed };

// Reads both files from `folder` (file names compared without regard to
// letter case). Errors: a file missing or unreadable, any problem of
// ReadCsvTable, an empty or repeated product code, a script-bearing value
// unless `scripts` allows them. Warnings: a product filed under no group, a
// classification of an unknown product.
Catalogue ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report,
                        ScriptValues scripts = ScriptValues::Refused);
