#pragma once
// One catalogue table read from a CSV file as a shop's spreadsheet exports
// it: ISO-8859-1 text, a header row naming the columns (any order, any
// letter case), values separated by ';', ',' or a tab (whichever the header
// uses), double quotes around values that need them ("" for a quote inside).
//
// Everything that would not load as the program reads it is reported with the
// file name and line: wrong number of values, a value over 255 bytes, bytes
// that are not Latin-1 text (UTF-8, Windows-1252 punctuation, control bytes),
// a header that does not name the table's columns.
#include <string>
#include <string_view>
#include <vector>

// The longest catalogue value the program reads.
inline constexpr std::size_t kMaxValueBytes = 255;

struct CsvRow {
  int line = 0;                     // line number in the file, counting from 1
  std::vector<std::string> values;  // in the order of the table's columns
};

struct CsvTable {
  std::vector<CsvRow> rows;
};

// Reads `bytes` (the whole file) as the table with `columns`. Appends one
// message per problem to `errors` ("<fileName> line N: ..."); the rows are
// meaningful only when no message was added.
CsvTable ReadCsvTable(std::string_view bytes, std::string_view fileName, const std::vector<std::string>& columns,
                      std::vector<std::string>& errors);
