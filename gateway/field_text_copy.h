#pragma once
// Copying a form value into a bounded text buffer, with its line breaks
// normalised or removed.
#include <cstddef>
#include <string>

#include "gateway/form_entry.h"
#include "gateway/form_result.h"

// A maximal run of carriage returns and line feeds is one line break group:
// kept, it becomes max(carriage returns, line feeds) line feeds; otherwise it
// vanishes. `out` receives at most size - 1 bytes, also when a group fills
// the buffer and more of the value follows. The buffer counts as full
// as soon as size - 1 bytes are stored, even when nothing of the value is
// left, so a value that exactly fills it reports FormTruncated. Otherwise
// FormEmpty when nothing was stored, else FormOk. May throw std::bad_alloc.
FormResult CopyFieldText(const FormEntry& entry, std::string& out, std::size_t size, bool keepLineBreaks);
