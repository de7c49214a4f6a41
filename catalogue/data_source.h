#pragma once
// The data source every catalogue connection opens: the record sets' default
// connect string, the search's data-source check and the health check.
#include <string>

inline constexpr const char* kDataSourceName = "DBTorvane";
inline const std::string kDataSourceConnect = std::string("ODBC;DSN=") + kDataSourceName;
