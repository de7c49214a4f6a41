#pragma once
// One catalogue table read from a CSV file as a shop's spreadsheet exports
// it: text in Latin-1, UTF-8 or Windows-1252 (text_encoding.h), converted to
// Latin-1 line by line; a header row naming the columns (any order, any
// letter case), values separated by ';', ',' or a tab (whichever the header
// uses), double quotes around values that need them ("" for a quote inside).
//
// Everything that would not load as the program reads it is reported with the
// file name and line: wrong number of values, a value over 255 bytes, a
// character that is no Latin-1 text (one Latin-1 cannot hold, bytes that are
// no character of the file's encoding, control bytes), a header that does not
// name the table's columns, a line too long to be a row of the table.
//
// The file is read as a stream, one line at a time, so that memory stays the
// size of one line whatever the size of the file.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_import/message_list.h"
#include "catalogue_import/text_encoding.h"

// The longest catalogue value the program reads.
inline constexpr std::size_t kMaxValueBytes = 255;

// The longest line read: a row of quoted values of kMaxValueBytes, each quote
// doubled, is far shorter. A longer line is reported and skipped unread.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

struct CsvRow {
  int line = 0;                     // line number in the file, counting from 1
  std::vector<std::string> values;  // in the order of the table's columns
};

class CsvReader {
 public:
  // Reads `in`, text in `encoding`, as the table with `columns`, reporting
  // each problem to `errors` as "<fileName> line N: ...".
  CsvReader(std::istream& in, std::string_view fileName, const std::vector<std::string>& columns,
            TextEncoding encoding, MessageList& errors);

  // The next row without problems; false at the end of the file, or at once
  // when the file has no usable header row. Rows with problems are reported
  // and skipped.
  bool Next(CsvRow& row);

 private:
  bool ReadLine();
  bool ConvertLine();
  bool ReadHeader();
  void Report(const std::string& message);

  std::istream& m_in;
  std::string m_fileName;
  const std::vector<std::string>& m_columns;
  TextEncoding m_encoding;
  MessageList& m_errors;
  std::vector<std::size_t> m_order;  // for each position in a line, the table column
  char m_separator = ';';
  int m_lineNumber = 0;
  bool m_lineTooLong = false;
  bool m_ended = false;
  std::string m_raw;   // the line as read
  std::string m_line;  // the line in Latin-1
};
