/*
 * Reads the two catalogue CSV files into a Catalogue and collects problems in a CatalogueReport
 * instead of stopping. Each file is found by its name without regard to letter case, read whole,
 * parsed by ReadCsvTable and, unless scripts are allowed, scanned for script markup. Description
 * rows are checked for empty and repeated codes before they become products. Classification rows
 * are then checked against the codes seen. Only when no error was found are products filed under
 * no group reported.
 */
#include "demo/tools/catalogue_files.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "demo/tools/csv_table.h"
#include "demo/tools/script_markup.h"
#include "text/equals_ignore_case.h"

namespace {

// The file in `folder` called `name`, whatever the letter case of its name.
std::filesystem::path FindFile(const std::filesystem::path& folder, const std::string& name) {
  // The error code keeps a missing or unreadable folder from throwing: the loop sees no entries,
  // the plain name is returned, and ReadFile then reports the path as unreadable.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // When two names differ only in letter case, whichever the directory lists first is used.
    if (EqualsIgnoreCase(entry.path().filename().string(), name)) return entry.path();
  }
  return folder / name;
}

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  // An empty file reads as an empty string and still succeeds; only a stream that went bad counts
  // as a failure.
  return !in.bad();
}

// One error for each value of the table that would run script in the
// shopper's browser, naming file, line and column.
void ReportScriptMarkup(const CsvTable& table, const std::string& name, const std::vector<std::string>& columns,
                        CatalogueReport& report) {
  for (const CsvRow& row : table.rows) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // values[i] lines up with columns[i] because ReadCsvTable stores values in the order of the
      // table's columns; the offset is shown plus one so the character count starts at 1.
      if (const auto markup = FindScriptMarkup(row.values[i])) {
        report.errors.push_back(name + " line " + std::to_string(row.line) + ": " + columns[i] + " holds " +
                                markup->what + " (\"" + markup->found + "\" at character " +
                                std::to_string(markup->offset + 1) +
                                "), which would run script in the shopper's browser; remove it, or load it as "
                                "written with --allow-scripts");
      }
    }
  }
}

CsvTable ReadTable(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<std::string>& columns, ScriptValues scripts, CatalogueReport& report) {
  const std::filesystem::path path = FindFile(folder, name);
  std::string bytes;
  if (!ReadFile(path, bytes)) {
    report.errors.push_back(name + ": cannot read " + path.string());
    // An unreadable file gives an empty table, so ReadCatalogue just sees no rows for it.
    return {};
  }
  CsvTable table = ReadCsvTable(bytes, name, columns, report.errors);
  // The scan runs even when ReadCsvTable reported problems, so one run lists both kinds.
  if (scripts == ScriptValues::Refused) ReportScriptMarkup(table, name, columns, report);
  return table;
}

}  // namespace

Catalogue ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, ScriptValues scripts) {
  Catalogue catalogue;
  const std::string descriptionFile = kDescriptionFile;
  const std::string classificationFile = kClassificationFile;

  // Maps each accepted product code to its line; it serves the duplicate check, the classification
  // check and the line number of the final warning.
  std::map<std::string, int> lineOfCode;
  for (CsvRow& row : ReadTable(folder, descriptionFile, kDescriptionColumns, scripts, report).rows) {
    auto& v = row.values;
    const std::string where = descriptionFile + " line " + std::to_string(row.line) + ": ";
    if (v[0].empty()) {
      report.errors.push_back(where + "Codigo is empty");
      continue;
    }
    if (const auto [it, inserted] = lineOfCode.emplace(v[0], row.line); !inserted) {
      report.errors.push_back(where + "Codigo " + v[0] + " is already on line " + std::to_string(it->second));
      continue;
    }
    // The fourteen values follow kDescriptionColumns, which is also the field order of Product.
    catalogue.products.push_back(
        Product{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]});
  }

  std::set<std::string> filed;
  for (CsvRow& row : ReadTable(folder, classificationFile, kClassificationColumns, scripts, report).rows) {
    auto& v = row.values;
    const std::string where = classificationFile + " line " + std::to_string(row.line) + ": ";
    if (v[0].empty()) {
      report.errors.push_back(where + "Codigo is empty");
      continue;
    }
    // An unknown code is only a warning; the row is still kept as a classification.
    if (!lineOfCode.contains(v[0])) {
      report.warnings.push_back(where + "Codigo " + v[0] + " has no row in " + descriptionFile);
    }
    filed.insert(v[0]);
    catalogue.classifications.push_back(Classification{v[0], v[1], v[2], v[3]});
  }

  // The filing check runs only when no error has been recorded by either file.
  if (report.errors.empty()) {
    for (const Product& product : catalogue.products) {
      if (!filed.contains(product.Codigo)) {
        // operator[] finds an existing entry here, because every kept product's code was put into
        // lineOfCode.
        report.warnings.push_back(descriptionFile + " line " + std::to_string(lineOfCode[product.Codigo]) +
                                  ": Codigo " + product.Codigo + " is filed under no group in " + classificationFile +
                                  "; its results row would link to another product's group");
      }
    }
  }
  return catalogue;
}
