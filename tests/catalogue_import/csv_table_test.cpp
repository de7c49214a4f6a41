// Reading one catalogue table from CSV: the layouts a spreadsheet produces,
// and every kind of bad file, each reported with its line.
#include "catalogue_import/csv_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace {

// The columns the reader must find, and the order each CsvRow's values come out in, whatever order
// the header uses.
const std::vector<std::string> kColumns = {"Codigo", "Seccion", "Familia", "Grupo"};

// Rows the reader accepted together with the messages it gave, so a test can check both from one
// read.
struct Table {
  std::vector<CsvRow> rows;
  MessageList errors;
};

// Every row `bytes` holds, read as a stream as the import reads its files.
Table Read(const std::string& bytes) {
  // Each call builds a fresh reader on a fresh stream with Latin-1 as the encoding;
  // "Productos.csv" is the name that starts every message.
  std::istringstream in(bytes);
  Table table;
  CsvReader reader(in, "Productos.csv", kColumns, TextEncoding::Latin1, table.errors);
  // The same row object is refilled by each Next; push_back copies it, so earlier rows keep their
  // values.
  CsvRow row;
  while (reader.Next(row)) table.rows.push_back(row);
  return table;
}

struct GoodCase {
  const char* name;
  std::string bytes;
  std::vector<std::vector<std::string>> rows;  // in column order
};
void PrintTo(const GoodCase& good, std::ostream* out) { *out << good.name; }

class GoodCsv : public testing::TestWithParam<GoodCase> {};

// Header names are matched trimmed and in any case, but values keep their spaces: " FAMILIA "
// finds Familia, while "  F " stays as it is.
TEST_P(GoodCsv, ReadsEveryRowInColumnOrder) {
  const Table table = Read(GetParam().bytes);
  // The streamed message is evaluated only if the check fails.
  EXPECT_TRUE(table.errors.empty()) << table.errors.kept.front();
  std::vector<std::vector<std::string>> rows;
  for (const CsvRow& row : table.rows) rows.push_back(row.values);
  EXPECT_EQ(rows, GetParam().rows);
}

// The separator may be ';', ',' or a tab, lines may end in \n or \r\n with the last line end
// optional, and blank lines, even a lone "\r\n", yield no row. Doubled quotes inside quotes give
// one quote, a quoted separator stays in the value, Latin-1 bytes and markup pass unchanged, and a
// 255-byte value is accepted.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GoodCsv,
    testing::Values(
        GoodCase{"Semicolons",
                 "Codigo;Seccion;Familia;Grupo\n1;S;F;G\n2;S2;F2;G2\n",
                 {{"1", "S", "F", "G"}, {"2", "S2", "F2", "G2"}}},
        GoodCase{"Commas", "Codigo,Seccion,Familia,Grupo\n1,S,F,G\n", {{"1", "S", "F", "G"}}},
        GoodCase{"Tabs", "Codigo\tSeccion\tFamilia\tGrupo\n1\tS\tF\tG\n", {{"1", "S", "F", "G"}}},
        GoodCase{"WindowsLineEndsNoFinalLineEnd",
                 "Codigo;Seccion;Familia;Grupo\r\n1;S;F;G\r\n2;S;F;G",
                 {{"1", "S", "F", "G"}, {"2", "S", "F", "G"}}},
        GoodCase{"HeaderInAnotherOrderAndCase", "grupo; FAMILIA ;codigo;Seccion\nG;F;1;S\n", {{"1", "S", "F", "G"}}},
        GoodCase{"BlankLinesSkipped", "Codigo;Seccion;Familia;Grupo\n\n1;S;F;G\n\r\n", {{"1", "S", "F", "G"}}},
        GoodCase{"QuotedValues",
                 "Codigo;Seccion;Familia;Grupo\n\"1\";\"a;b\";\"say \"\"hi\"\"\";\"\"\n",
                 {{"1", "a;b", "say \"hi\"", ""}}},
        GoodCase{"EmptyValuesAndSpacesKept", "Codigo;Seccion;Familia;Grupo\n1;;  F ;\n", {{"1", "", "  F ", ""}}},
        GoodCase{"Latin1AndMarkup",
                 "Codigo;Seccion;Familia;Grupo\n1;Dermocosm\xE9tica;FD01-Protecci\xF3n;\"G&amp;<b>\"\n",
                 {{"1", "Dermocosm\xE9tica", "FD01-Protecci\xF3n", "G&amp;<b>"}}},
        GoodCase{"ValueOf255Bytes",
                 "Codigo;Seccion;Familia;Grupo\n1;" + std::string(255, 'x') + ";F;G\n",
                 {{"1", std::string(255, 'x'), "F", "G"}}},
        GoodCase{"HeaderOnly", "Codigo;Seccion;Familia;Grupo\n", {}}),
    CaseName());

struct BadCase {
  const char* name;
  std::string bytes;
  std::string error;  // the whole first message
};
void PrintTo(const BadCase& bad, std::ostream* out) { *out << bad.name; }

class BadCsv : public testing::TestWithParam<BadCase> {};

// Compares the whole first message, so its wording, line and column are all fixed by these cases.
TEST_P(BadCsv, NamesTheLineAndTheProblem) {
  const Table table = Read(GetParam().bytes);
  ASSERT_FALSE(table.errors.empty());
  EXPECT_EQ(table.errors.kept.front(), GetParam().error);
}

const std::string kHeader = "Codigo;Seccion;Familia;Grupo\n";

INSTANTIATE_TEST_SUITE_P(
    Problems, BadCsv,
    testing::Values(
        BadCase{"TooFewValues", kHeader + "1;S;F;G\n2;S;F\n",
                "Productos.csv line 3: 3 values, but the header names 4 columns"},
        BadCase{"TooManyValues", kHeader + "1;S;F;G;X\n",
                "Productos.csv line 2: 5 values, but the header names 4 columns"},
        BadCase{"ValueOver255Bytes", kHeader + "\n1;S;" + std::string(256, 'f') + ";G\n",
                "Productos.csv line 3: Familia is 256 bytes long; at most 255 are allowed"},
        BadCase{"Utf8ByteOrderMarkReadAsLatin1", "\xEF\xBB\xBF" + kHeader,
                "Productos.csv line 1: the file starts with a UTF-8 byte order mark, but is read as Latin-1; "
                "--encoding utf-8 reads it as UTF-8"},
        BadCase{"Windows1252QuoteReadAsLatin1",
                kHeader + "1;S;\x93"
                          "F\x94;G\n",
                "Productos.csv line 2: byte 0x93 at column 5 is no Latin-1 character (Windows-1252 quotes, dashes or "
                "the euro sign?); --encoding windows-1252 reads the file as Windows-1252"},
        BadCase{"ZeroByte", kHeader + "1;S;F" + std::string(1, '\0') + ";G\n",
                "Productos.csv line 2: control byte 0x00 at column 6"},
        BadCase{"LineLongerThanAnyRow", kHeader + "1;S;F;" + std::string(kMaxLineBytes, 'g') + "\n",
                "Productos.csv line 2: the line is longer than 65536 bytes; no row of this table is"},
        BadCase{"TabInsideAValue", kHeader + "1;S;F\tx;G\n", "Productos.csv line 2: Familia holds a tab"},
        BadCase{"UnclosedQuote", kHeader + "1;\"S;F;G\n",
                "Productos.csv line 2: the quoted value that starts at column 3 has no closing quote on this line"},
        BadCase{"TextAfterClosingQuote", kHeader + "1;\"S\"x;F;G\n",
                "Productos.csv line 2: text after the closing quote at column 5"},
        BadCase{"HeaderMissingAColumn", "Codigo;Seccion;Familia\n1;S;F\n",
                "Productos.csv line 1: the header row must name the columns Codigo;Seccion;Familia;Grupo (in any "
                "order, separated by ';', ',' or a tab); it reads \"Codigo;Seccion;Familia\""},
        BadCase{"HeaderNamingAColumnTwice", "Codigo;Seccion;Familia;Codigo\n",
                "Productos.csv line 1: the header row must name the columns Codigo;Seccion;Familia;Grupo (in any "
                "order, separated by ';', ',' or a tab); it reads \"Codigo;Seccion;Familia;Codigo\""},
        BadCase{"NoHeader", "\n\n",
                "Productos.csv line 1: the file is empty; it needs a header row naming "
                "Codigo;Seccion;Familia;Grupo"}),
    CaseName());

TEST(CsvTable, ReportsEveryBadLineAndKeepsOnlyGoodRows) {
  const Table table = Read(kHeader + "1;S;F\n2;S;F;G\n3;\x81;F;G\n4;S;F;G;H\n5;" + std::string(kMaxLineBytes, 's') +
                           "\n6;S;F;G");
  ASSERT_EQ(table.errors.count, 4u);
  EXPECT_TRUE(table.errors.kept[0].starts_with("Productos.csv line 2:"));
  EXPECT_TRUE(table.errors.kept[1].starts_with("Productos.csv line 4:"));
  EXPECT_TRUE(table.errors.kept[2].starts_with("Productos.csv line 5:"));
  EXPECT_TRUE(table.errors.kept[3].starts_with("Productos.csv line 6:"));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].line, 3);
  EXPECT_EQ(table.rows[1].line, 7);
  EXPECT_EQ(table.rows[1].values, (std::vector<std::string>{"6", "S", "F", "G"}));
}

TEST(CsvTable, KeepsTheFirstMessagesAndCountsEveryOne) {
  std::string bytes = kHeader;
  for (int i = 0; i < 100; ++i) bytes += "1;S;F\n";
  const Table table = Read(bytes);
  EXPECT_EQ(table.errors.count, 100u);
  ASSERT_EQ(table.errors.kept.size(), MessageList::kKept);
  EXPECT_TRUE(table.errors.kept.back().starts_with("Productos.csv line 31:"));
}

}  // namespace
