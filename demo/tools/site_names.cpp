#include "demo/tools/site_names.h"

namespace {

std::string From(std::string_view text, std::size_t position) {
  return text.size() > position ? std::string(text.substr(position)) : std::string();
}

}  // namespace

SiteNames NamesOf(const Classification& row) {
  const std::string_view family = row.Familia;
  const std::string_view group = row.Grupo;
  SiteNames names;
  names.familyCode = family.substr(0, 4);
  names.familyName = From(family, 5);
  names.groupCode = group.substr(0, 6);
  names.groupName = From(group, 7);
  names.pageName = std::string(group.substr(0, 7)) + row.Codigo;
  names.key = group.size() >= 2 ? std::string(group.substr(1, 1)) : std::string();
  return names;
}

bool IsSiteFileName(std::string_view name, bool emptyAllowed) {
  if (name.empty()) return emptyAllowed;
  if (name == "." || name == "..") return false;
  for (const char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                         c == '-' || c == '_' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

bool HasPhoto(const Product& product) { return product.FotoP == "Si" || product.FotoP == "SI"; }
