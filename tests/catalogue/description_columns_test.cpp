// The description columns are written once, in catalogue/description_columns.h;
// the schema and the sample catalogue's generator are no C++ and name them
// again, so they are read here and compared with the one list.
#include "catalogue/description_columns.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every text in double quotes that follows `lead` in `text`, in order.
std::vector<std::string> QuotedAfter(const std::string& text, const std::string& lead) {
  std::vector<std::string> found;
  for (auto at = text.find(lead + '"'); at != std::string::npos; at = text.find(lead + '"', at)) {
    const auto start = at + lead.size() + 1;
    const auto end = text.find('"', start);
    if (end == std::string::npos) break;
    found.push_back(text.substr(start, end - start));
    at = end + 1;
  }
  return found;
}

std::vector<std::string> ColumnNames() {
  std::vector<std::string> names;
  for (const DescriptionColumn& column : kDescriptionColumns) names.emplace_back(column.name);
  return names;
}

TEST(DescriptionColumns, AreTheSchemasAndTheSampleGeneratorsInTheirOrder) {
  const std::string schema = FileText(std::string(TORVANE_SOURCE_DIR) + "/db/schema.sql");
  const auto table = schema.find("CREATE TABLE \"DescripcionProductos\" (");
  ASSERT_NE(table, std::string::npos);
  const std::string body = schema.substr(table, schema.find(");", table) - table);
  // The quoted columns, one a line; the generated lower-case copies for the sort are not quoted.
  EXPECT_EQ(QuotedAfter(body, "\n  "), ColumnNames());

  const std::string generator = FileText(std::string(TORVANE_SOURCE_DIR) + "/demo/catalogue/make_sample.py");
  const auto header = generator.find("DESCRIPTION_HEADER = [");
  ASSERT_NE(header, std::string::npos);
  const std::string list = generator.substr(header, generator.find(']', header) - header);
  EXPECT_EQ(QuotedAfter(list, ""), ColumnNames());
}

}  // namespace
