#pragma once
// The decoded form fields of the request: one process-wide list in the order
// the pairs stand in the form data. A name may occur any number of times.
#include <string>
#include <vector>

struct FormEntry {
  std::string name;   // may be empty
  std::string value;  // may be empty
};

extern std::vector<FormEntry> FormEntries;
