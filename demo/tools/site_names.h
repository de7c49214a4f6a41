#pragma once
// The names the results page builds from a classification row, cut the same
// way here so that the generated files carry exactly those names.
#include <string>
#include <string_view>

#include "demo/tools/catalogue_files.h"

struct SiteNames {
  std::string familyCode;  // first 4 characters of the family text
  std::string familyName;  // family text from position 5, when longer than 5
  std::string groupCode;   // first 6 characters of the group text
  std::string groupName;   // group text from position 7, when longer than 7
  std::string pageName;    // first 7 characters of the group text, then Codigo
  std::string key;         // character at position 1 of the group text: arriba<key>.htm
};

SiteNames NamesOf(const Classification& row);

// Whether `name` can be used as a file name of the site and reached by the
// links of the results page unchanged: ASCII letters, digits, space, '-',
// '_', '.', and not "." or "..". Empty only when `emptyAllowed`.
bool IsSiteFileName(std::string_view name, bool emptyAllowed = false);

// Whether the photo flag FotoP asks for the product's own picture.
bool HasPhoto(const Product& product);
