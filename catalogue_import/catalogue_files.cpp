#include "catalogue_import/catalogue_files.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "catalogue_import/column_rules.h"
#include "catalogue_import/csv_table.h"
#include "text/equals_ignore_case.h"

namespace {

// What each column of DescripcionProductos holds (column_rules.h).
ValueKind KindOf(std::string DescriptionRow::*field) {
  if (field == &DescriptionRow::Codigo) return ValueKind::Code;
  if (field == &DescriptionRow::Nombre) return ValueKind::LinkText;
  if (field == &DescriptionRow::PVP) return ValueKind::Price;
  if (field == &DescriptionRow::Oferta) return ValueKind::Offer;
  if (field == &DescriptionRow::Costo) return ValueKind::Amount;
  if (field == &DescriptionRow::IVA || field == &DescriptionRow::Descuento) return ValueKind::Percent;
  if (field == &DescriptionRow::Stock || field == &DescriptionRow::Ponderacion) return ValueKind::Count;
  if (field == &DescriptionRow::FotoG || field == &DescriptionRow::FotoP) return ValueKind::Flag;
  return ValueKind::CellText;
}

// A table's columns: their names and what each holds, in the table's order;
// the product code first.
struct TableColumns {
  std::vector<std::string> names;
  std::vector<ValueKind> kinds;
};

const TableColumns& DescriptionTable() {
  static const TableColumns table = [] {
    TableColumns columns;
    for (const DescriptionColumn& column : kDescriptionColumns) {
      columns.names.emplace_back(column.name);
      columns.kinds.push_back(KindOf(column.field));
    }
    return columns;
  }();
  return table;
}

const TableColumns& ClassificationTable() {
  static const TableColumns table{kClassificationColumns,
                                  {ValueKind::Code, ValueKind::CellText, ValueKind::LinkText, ValueKind::LinkText}};
  return table;
}

// The file in `folder` called `name`, whatever the letter case of its name;
// nothing, with the error reported, when two files answer to it.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& folder, const std::string& name,
                                              CatalogueReport& report) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (EqualsIgnoreCase(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  if (found.empty()) return folder / name;
  std::sort(found.begin(), found.end());
  if (found.size() > 1) {
    std::string names;
    for (const auto& path : found) names += (names.empty() ? "" : " and ") + path.filename().string();
    report.errors.Add(name + ": " + folder.string() + " holds " + names +
                      ", names that differ only in letter case; keep the one to load");
    return std::nullopt;
  }
  return found.front();
}

// The encoding `path` is read in: the one given, or the one guessed from the
// whole file; a note says when it is not Latin-1.
TextEncoding FileEncoding(const std::filesystem::path& path, const std::string& name, const ReadOptions& options,
                          CatalogueReport& report) {
  TextEncoding encoding = TextEncoding::Latin1;
  std::string how = "as --encoding says";
  if (options.encoding) {
    encoding = *options.encoding;
  } else {
    std::ifstream in(path, std::ios::binary);
    encoding = GuessEncoding(in);
    how = "guessed from the whole file; --encoding chooses another";
  }
  if (encoding != TextEncoding::Latin1) {
    report.notes.Add(name + " is read as " + std::string(EncodingName(encoding)) + " (" + how +
                     ") and loaded as Latin-1");
  }
  return encoding;
}

// Reads the table `name` of `folder` row by row: each value is checked by
// its column's rule, and each row whose product code passes goes to `take`.
// False when the file cannot be read at all.
bool ReadTable(const std::filesystem::path& folder, const std::string& name, const TableColumns& columns,
               const ReadOptions& options, CatalogueReport& report, const std::function<void(CsvRow&)>& take) {
  const auto path = FindFile(folder, name, report);
  if (!path) return false;
  // Only a regular file is opened: opening a FIFO would wait for a writer,
  // and a folder opens but fails at its first read.
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(*path, error)) in.open(*path, std::ios::binary);
  if (!in.is_open()) {
    report.errors.Add(name + ": cannot read " + path->string());
    return false;
  }
  // The guess and the reader take the file's bytes from its stream buffer,
  // which raises std::ios_base::failure when a read fails instead of marking
  // the stream bad.
  try {
    const TextEncoding encoding = FileEncoding(*path, name, options, report);
    const MarkupCheck markup = options.allowScripts ? MarkupCheck::Off : MarkupCheck::On;
    CsvReader reader(in, name, columns.names, encoding, report.errors);
    CsvRow row;
    while (reader.Next(row)) {
      bool codeOk = true;
      for (std::size_t i = 0; i < columns.names.size(); ++i) {
        if (const auto problem = ValueProblem(columns.names[i], columns.kinds[i], row.values[i], markup)) {
          report.errors.Add(name + " line " + std::to_string(row.line) + ": " + *problem);
          if (columns.kinds[i] == ValueKind::Code) codeOk = false;
        }
      }
      if (codeOk) take(row);
    }
  } catch (const std::ios_base::failure&) {
    report.errors.Add(name + ": cannot read " + path->string() + " to its end");
  }
  return true;
}

}  // namespace

void ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, const ReadOptions& options,
                   const CatalogueRows& rows) {
  const std::string descriptionFile = kDescriptionFile;
  const std::string classificationFile = kClassificationFile;

  // Each product code: its line, and whether a classification files it.
  struct CodeEntry {
    int line;
    bool filed;
  };
  std::unordered_map<std::string, CodeEntry> codes;
  // Without the descriptions every classification would name an unknown product.
  const bool descriptionsRead = ReadTable(folder, descriptionFile, DescriptionTable(), options, report, [&](CsvRow& row) {
    auto& v = row.values;
    if (const auto [it, inserted] = codes.emplace(v[0], CodeEntry{row.line, false}); !inserted) {
      report.errors.Add(descriptionFile + " line " + std::to_string(row.line) + ": Codigo " + v[0] +
                        " is already on line " + std::to_string(it->second.line));
      return;
    }
    Product product;
    for (std::size_t i = 0; i < kDescriptionColumns.size(); ++i) product.*kDescriptionColumns[i].field = std::move(v[i]);
    rows.product(product);
  });

  ReadTable(folder, classificationFile, ClassificationTable(), options, report, [&](CsvRow& row) {
    auto& v = row.values;
    if (const auto product = codes.find(v[0]); product != codes.end()) {
      product->second.filed = true;
    } else if (descriptionsRead) {
      const std::string message = classificationFile + " line " + std::to_string(row.line) + ": Codigo " + v[0] +
                                  " has no row in " + descriptionFile;
      if (options.allowUnknownCodes) {
        report.warnings.Add(message);
      } else {
        report.errors.Add(message +
                          ", so its family and group would show as a category without it; correct the code, or "
                          "load it anyway with --allow-unknown-codes");
      }
    }
    rows.classification(Classification{std::move(v[0]), std::move(v[1]), std::move(v[2]), std::move(v[3])});
  });

  if (report.errors.empty()) {
    std::vector<std::pair<int, const std::string*>> unfiled;  // line and code, for file order
    for (const auto& [code, entry] : codes) {
      if (!entry.filed) unfiled.emplace_back(entry.line, &code);
    }
    std::sort(unfiled.begin(), unfiled.end());
    for (const auto& [line, code] : unfiled) {
      report.warnings.Add(descriptionFile + " line " + std::to_string(line) + ": Codigo " + *code +
                          " is filed under no group in " + classificationFile +
                          "; its results row would link to another product's group");
    }
  }
}

Catalogue ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, const ReadOptions& options) {
  Catalogue catalogue;
  ReadCatalogue(folder, report, options,
                {[&](const Product& product) { catalogue.products.push_back(product); },
                 [&](const Classification& classification) { catalogue.classifications.push_back(classification); }});
  return catalogue;
}
