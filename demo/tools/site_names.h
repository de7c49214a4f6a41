#pragma once
// The names the results page builds from a classification row, cut by the
// same rules (catalogue_texts/catalogue_texts.h) so that the generated files carry
// exactly those names.
#include <string>
#include <string_view>

#include "catalogue_import/catalogue_files.h"

struct SiteNames {
  std::string familyCode;
  std::string familyName;
  std::string groupCode;
  std::string groupName;
  std::string pageName;  // the product's page, without ".htm"
  std::string key;       // the top frame's page: arriba<key>.htm
};

SiteNames NamesOf(const Classification& row);

// Whether `name` can be used as a file name of the site and reached by the
// links of the results page unchanged: ASCII letters, digits, space, '-',
// '_', '.', and not "." or "..". Empty only when `emptyAllowed`.
bool IsSiteFileName(std::string_view name, bool emptyAllowed = false);
