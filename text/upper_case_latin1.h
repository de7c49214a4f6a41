#pragma once
// The one upper-casing rule of the search: changes an ISO-8859-1 text in
// place, a-z and the accented small letters 0xE0-0xF6 and 0xF8-0xFE becoming
// their capitals. Every other byte (ß, ÷, ÿ among them) stays.
#include <string>

void UpperCaseLatin1(std::string& text);
