#include "catalogue_import/catalogue_files.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "catalogue_import/csv_table.h"
#include "catalogue_import/catalogue_markup.h"
#include "text/equals_ignore_case.h"

namespace {

// The file in `folder` called `name`, whatever the letter case of its name.
std::filesystem::path FindFile(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (EqualsIgnoreCase(entry.path().filename().string(), name)) return entry.path();
  }
  return folder / name;
}

// One error for each value of the row holding markup the shop's pages do not
// accept, naming file, line, column and where in the value it starts.
void ReportDisallowedMarkup(const CsvRow& row, const std::string& name, const std::vector<std::string>& columns,
                            CatalogueReport& report) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (const auto markup = FindDisallowedMarkup(row.values[i])) {
      report.errors.Add(name + " line " + std::to_string(row.line) + ": " + columns[i] + " holds " + markup->what +
                        " at character " + std::to_string(markup->character) +
                        "; catalogue values may hold text, entities and " + kAllowedMarkup +
                        "; remove it, or load it as written with --allow-scripts");
    }
  }
}

// Reads the table `name` of `folder` row by row, passing each row without
// problems to `take`.
void ReadTable(const std::filesystem::path& folder, const std::string& name, const std::vector<std::string>& columns,
               ScriptValues scripts, CatalogueReport& report, const std::function<void(CsvRow&)>& take) {
  const std::filesystem::path path = FindFile(folder, name);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.errors.Add(name + ": cannot read " + path.string());
    return;
  }
  CsvReader reader(in, name, columns, report.errors);
  CsvRow row;
  while (reader.Next(row)) {
    if (scripts == ScriptValues::Refused) ReportDisallowedMarkup(row, name, columns, report);
    take(row);
  }
  if (in.bad()) report.errors.Add(name + ": cannot read " + path.string() + " to its end");
}

// A code with blanks around it is another code to the database than the same
// code without them, and would pass the repeated-code check beside it.
bool HasBlanksAround(const std::string& code) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !code.empty() && (blank(code.front()) || blank(code.back()));
}

}  // namespace

void ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, ScriptValues scripts,
                   const CatalogueRows& rows) {
  const std::string descriptionFile = kDescriptionFile;
  const std::string classificationFile = kClassificationFile;

  // Each product code: its line, and whether a classification files it.
  struct CodeEntry {
    int line;
    bool filed;
  };
  std::unordered_map<std::string, CodeEntry> codes;
  // A product code is refused when empty or with blanks around it, in either file.
  const auto CodeAccepted = [&report](const std::string& where, const std::string& code) {
    if (code.empty()) {
      report.errors.Add(where + "Codigo is empty");
      return false;
    }
    if (HasBlanksAround(code)) {
      report.errors.Add(where + "Codigo \"" + code + "\" has blanks before or after it");
      return false;
    }
    return true;
  };
  ReadTable(folder, descriptionFile, kDescriptionColumns, scripts, report, [&](CsvRow& row) {
    auto& v = row.values;
    const std::string where = descriptionFile + " line " + std::to_string(row.line) + ": ";
    if (!CodeAccepted(where, v[0])) return;
    if (const auto [it, inserted] = codes.emplace(v[0], CodeEntry{row.line, false}); !inserted) {
      report.errors.Add(where + "Codigo " + v[0] + " is already on line " + std::to_string(it->second.line));
      return;
    }
    rows.product(Product{std::move(v[0]), std::move(v[1]), std::move(v[2]), std::move(v[3]), std::move(v[4]),
                         std::move(v[5]), std::move(v[6]), std::move(v[7]), std::move(v[8]), std::move(v[9]),
                         std::move(v[10]), std::move(v[11]), std::move(v[12]), std::move(v[13])});
  });

  ReadTable(folder, classificationFile, kClassificationColumns, scripts, report, [&](CsvRow& row) {
    auto& v = row.values;
    const std::string where = classificationFile + " line " + std::to_string(row.line) + ": ";
    if (!CodeAccepted(where, v[0])) return;
    if (const auto product = codes.find(v[0]); product != codes.end()) {
      product->second.filed = true;
    } else {
      report.warnings.Add(where + "Codigo " + v[0] + " has no row in " + descriptionFile);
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

Catalogue ReadCatalogue(const std::filesystem::path& folder, CatalogueReport& report, ScriptValues scripts) {
  Catalogue catalogue;
  ReadCatalogue(folder, report, scripts,
                {[&](const Product& product) { catalogue.products.push_back(product); },
                 [&](const Classification& classification) { catalogue.classifications.push_back(classification); }});
  return catalogue;
}
