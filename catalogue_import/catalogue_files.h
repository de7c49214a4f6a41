#pragma once
// A shop's catalogue as two CSV files in one folder, one per table:
// DescripcionProductos.csv (fourteen columns, catalogue/description_columns.h)
// and Productos.csv (four), each with a header row (see csv_table.h for the
// format).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/description_columns.h"
#include "catalogue_import/message_list.h"
#include "catalogue_import/text_encoding.h"

inline const std::vector<std::string> kClassificationColumns = {"Codigo", "Seccion", "Familia", "Grupo"};

inline constexpr const char* kDescriptionFile = "DescripcionProductos.csv";
inline constexpr const char* kClassificationFile = "Productos.csv";

// One row of DescripcionProductos.
using Product = DescriptionRow;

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
  MessageList notes;     // how the files were read
};

// Where the rows of a catalogue go as they are read: every product, in file
// order, then every classification, in file order.
struct CatalogueRows {
  std::function<void(const Product&)> product;
  std::function<void(const Classification&)> classification;
};

// What the operator allows beyond a catalogue that passes every check.
struct ReadOptions {
  bool allowScripts = false;       // load values holding markup the pages do not accept as written
  bool allowUnknownCodes = false;  // load classifications of products the descriptions lack
  std::optional<TextEncoding> encoding;  // both files' encoding; guessed from each file when unset
};

// Reads both files from `folder` (file names compared without regard to
// letter case; two names for one file are refused), DescripcionProductos.csv
// first, each as a stream, passing each row without problems to `rows` as it
// is read; memory holds one row and the product codes. Each file is read
// twice when its encoding is guessed: once to the end for the guess
// (text_encoding.h), once for the rows. Errors: a file missing, unreadable or
// ambiguous, any problem of CsvReader, a product code repeated or against the
// code rule, a value against its column's rule (column_rules.h; markup unless
// allowScripts), a classification of an unknown product unless
// allowUnknownCodes. Warnings: a product filed under no group, and with
// allowUnknownCodes a classification of an unknown product. Notes: a file
// read as UTF-8 or Windows-1252.
void ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, const ReadOptions& options,
                   const CatalogueRows& rows);

// The same, keeping the whole catalogue.
Catalogue ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, const ReadOptions& options = {});
