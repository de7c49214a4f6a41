#include "catalogue/statement_composition.h"

#include "catalogue/database_failure.h"
#include "text/equals_ignore_case.h"

namespace {

bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         EqualsIgnoreCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

}  // namespace

// Builds the statement text a record set prepares. A text starting with "SELECT" or "{" is kept as
// it is; otherwise a column list over a table is built. The filter and the sort are then appended.
std::string ComposeStatement(const std::string& sqlOrTable, const std::vector<std::string>& outputNames,
                             const std::string& where, const std::string& orderBy) {
  std::string statement;
  if (StartsWithIgnoreCase(sqlOrTable, "{") || StartsWithIgnoreCase(sqlOrTable, "SELECT")) {
    statement = sqlOrTable;
  } else {
    if (outputNames.empty()) throw DatabaseFailure(DbErrEmptyColumnList);
    statement = "SELECT ";
    for (const std::string& name : outputNames) statement += name + ",";
    // Turns the trailing comma into a space. For example, names [Codigo],[Seccion] and table
    // [Productos] give "SELECT [Codigo],[Seccion]  FROM [Productos]".
    statement.back() = ' ';
    statement += " FROM " + sqlOrTable;
  }
  if (!where.empty()) statement += " WHERE " + where;
  if (!orderBy.empty()) statement += " ORDER BY " + orderBy;
  return statement;
}
