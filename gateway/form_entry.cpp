/*
 * Defines the one process-wide list of decoded form fields.
 */
#include "gateway/form_entry.h"

std::vector<FormEntry> FormEntries;
