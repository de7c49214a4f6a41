#pragma once
// The process-wide search cursor over FormEntries: it holds the name sought
// and the next entry to examine. Every accessor that looks up a field starts
// it afresh, so a lookup in progress is lost when another accessor runs.
#include <string_view>

#include "gateway/form_entry.h"

// Starts a lookup of `name` (compared byte for byte) and returns the first
// entry with it, or nullptr. May throw std::bad_alloc (copying the name); the
// accessors turn that into FormNoMemory.
const FormEntry* FindFirstEntry(std::string_view name);

// The next entry with the name sought, or nullptr at the end of the list.
const FormEntry* FindNextEntry();
