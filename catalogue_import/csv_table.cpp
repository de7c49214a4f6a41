#include "catalogue_import/csv_table.h"

#include <algorithm>

#include "text/equals_ignore_case.h"

namespace {

struct SplitResult {
  std::vector<std::string> values;
  std::string error;  // empty when the line split cleanly
};

// Splits one line at `separator`. A value that starts with a double quote
// runs to the next lone double quote; "" inside it is one quote.
SplitResult SplitLine(std::string_view line, char separator) {
  SplitResult result;
  std::size_t at = 0;
  while (true) {
    std::string value;
    if (at < line.size() && line[at] == '"') {
      const std::size_t opening = at++;
      bool closed = false;
      while (at < line.size()) {
        if (line[at] == '"') {
          if (at + 1 < line.size() && line[at + 1] == '"') {
            value += '"';
            at += 2;
            continue;
          }
          closed = true;
          ++at;
          break;
        }
        value += line[at++];
      }
      if (!closed) {
        result.error = "the quoted value that starts at column " + std::to_string(opening + 1) +
                       " has no closing quote on this line";
        return result;
      }
      if (at < line.size() && line[at] != separator) {
        result.error = "text after the closing quote at column " + std::to_string(at);
        return result;
      }
    } else {
      const std::size_t end = std::min(line.find(separator, at), line.size());
      value.assign(line.substr(at, end - at));
      at = end;
    }
    result.values.push_back(std::move(value));
    if (at >= line.size()) return result;
    ++at;  // the separator
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ";") + name;
  return out;
}

// For each header position, the table column it names; empty when the
// header with this separator does not name every column exactly once.
std::vector<std::size_t> MatchHeader(const std::vector<std::string>& header, const std::vector<std::string>& columns) {
  if (header.size() != columns.size()) return {};
  std::vector<std::size_t> order;
  for (const std::string& name : header) {
    const std::string_view wanted = Trim(name);
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [&](const std::string& column) { return EqualsIgnoreCase(column, wanted); });
    if (found == columns.end()) return {};
    const auto index = static_cast<std::size_t>(found - columns.begin());
    if (std::find(order.begin(), order.end(), index) != order.end()) return {};
    order.push_back(index);
  }
  return order;
}

}  // namespace

CsvReader::CsvReader(std::istream& in, std::string_view fileName, const std::vector<std::string>& columns,
                     TextEncoding encoding, MessageList& errors)
    : m_in(in), m_fileName(fileName), m_columns(columns), m_encoding(encoding), m_errors(errors) {}

void CsvReader::Report(const std::string& message) {
  m_errors.Add(m_fileName + " line " + std::to_string(m_lineNumber) + ": " + message);
}

// The next line into m_raw, without its line end; false at the end of the
// file. Of a line longer than kMaxLineBytes only that much is kept.
bool CsvReader::ReadLine() {
  m_raw.clear();
  m_lineTooLong = false;
  std::streambuf& in = *m_in.rdbuf();
  auto next = in.sbumpc();
  if (next == std::char_traits<char>::eof()) return false;
  ++m_lineNumber;
  for (; next != std::char_traits<char>::eof() && next != '\n'; next = in.sbumpc()) {
    if (m_raw.size() < kMaxLineBytes) {
      m_raw += std::char_traits<char>::to_char_type(next);
    } else {
      m_lineTooLong = true;
    }
  }
  if (m_raw.ends_with('\r')) m_raw.pop_back();
  return true;
}

// The line read as Latin-1 into m_line; false, with the problem reported, when
// it holds a character that is no Latin-1 text.
bool CsvReader::ConvertLine() {
  std::string problem;
  if (LineToLatin1(m_raw, m_encoding, m_line, problem)) return true;
  Report(problem);
  return false;
}

// Reads up to the header row and matches it to the table's columns; false,
// with the problem reported, when the file has none that does.
bool CsvReader::ReadHeader() {
  bool first = true;
  while (ReadLine()) {
    if (first && m_raw.starts_with(kUtf8ByteOrderMark)) {
      if (m_encoding != TextEncoding::Utf8) {
        Report("the file starts with a UTF-8 byte order mark, but is read as " +
               std::string(EncodingName(m_encoding)) + "; --encoding utf-8 reads it as UTF-8");
        return false;
      }
      m_raw.erase(0, kUtf8ByteOrderMark.size());
    }
    first = false;
    if (m_raw.empty()) continue;
    if (!ConvertLine()) return false;
    for (const char candidate : {';', ',', '\t'}) {
      const SplitResult header = SplitLine(m_line, candidate);
      if (header.error.empty()) m_order = MatchHeader(header.values, m_columns);
      if (!m_order.empty()) {
        m_separator = candidate;
        return true;
      }
    }
    Report("the header row must name the columns " + Joined(m_columns) +
           " (in any order, separated by ';', ',' or a tab); it reads \"" + m_line + "\"");
    return false;
  }
  m_lineNumber = 1;
  Report("the file is empty; it needs a header row naming " + Joined(m_columns));
  return false;
}

bool CsvReader::Next(CsvRow& row) {
  if (m_ended) return false;
  if (m_order.empty() && !ReadHeader()) {
    m_ended = true;
    return false;
  }
  while (ReadLine()) {
    if (m_lineTooLong) {
      Report("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes; no row of this table is");
      continue;
    }
    if (m_raw.empty() || !ConvertLine()) continue;
    SplitResult split = SplitLine(m_line, m_separator);
    if (!split.error.empty()) {
      Report(split.error);
      continue;
    }
    if (split.values.size() != m_columns.size()) {
      Report(std::to_string(split.values.size()) + " values, but the header names " +
             std::to_string(m_columns.size()) + " columns");
      continue;
    }
    row.line = m_lineNumber;
    row.values.resize(m_columns.size());
    bool rowOk = true;
    for (std::size_t i = 0; i < split.values.size(); ++i) {
      const std::string& column = m_columns[m_order[i]];
      std::string& value = split.values[i];
      if (value.size() > kMaxValueBytes) {
        Report(column + " is " + std::to_string(value.size()) + " bytes long; at most " +
               std::to_string(kMaxValueBytes) + " are allowed");
        rowOk = false;
      } else if (value.find('\t') != std::string::npos) {
        Report(column + " holds a tab");
        rowOk = false;
      }
      row.values[m_order[i]] = std::move(value);
    }
    if (rowOk) return true;
  }
  m_ended = true;
  return false;
}
