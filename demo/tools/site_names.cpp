/*
 * Builds a classification row's site names with the catalogue_texts rules and checks candidate
 * file names byte by byte against a fixed ASCII set.
 */
#include "demo/tools/site_names.h"

#include "catalogue_texts/catalogue_texts.h"

SiteNames NamesOf(const Classification& row) {
  SiteNames names;
  names.familyCode = FamilyCode(row.Familia);
  names.familyName = FamilyName(row.Familia);
  names.groupCode = GroupCode(row.Grupo);
  names.groupName = GroupName(row.Grupo);
  names.pageName = ProductPageName(row.Grupo, row.Codigo);
  names.key = TopFrameKey(row.Grupo);
  return names;
}

bool IsSiteFileName(std::string_view name, bool emptyAllowed) {
  if (name.empty()) return emptyAllowed;
  if (name == "." || name == "..") return false;
  // Bytes above 0x7F fall outside every range whether char is signed or not, so non-ASCII names
  // fail.
  for (const char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                         c == '-' || c == '_' || c == '.';
    if (!allowed) return false;
  }
  return true;
}
