/*
 * Subtracts 0x20 from each byte in the two ranges, e.g. 'a' becomes 'A' and 0xF3 becomes 0xD3.
 */
#include "text/upper_case_latin1.h"

void UpperCaseLatin1(std::string& text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
      c = static_cast<char>(byte - 0x20);
    }
  }
}
