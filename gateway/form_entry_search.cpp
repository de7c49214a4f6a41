/*
 * A file-local cursor lets FindFirstEntry restart a scan of FormEntries by name and FindNextEntry
 * resume it.
 */
#include "gateway/form_entry_search.h"

#include <string>

namespace {

struct SearchCursor {
  std::string name;
  std::size_t next = 0;  // index into FormEntries; safe if the list is replaced
};

SearchCursor cursor;

}  // namespace

const FormEntry* FindFirstEntry(std::string_view name) {
  cursor.name.assign(name);
  cursor.next = 0;
  return FindNextEntry();
}

const FormEntry* FindNextEntry() {
  while (cursor.next < FormEntries.size()) {
    // The index moves past each entry before comparing, so the next call resumes after a match.
    const FormEntry& entry = FormEntries[cursor.next++];
    if (entry.name == cursor.name) return &entry;
  }
  return nullptr;
}
