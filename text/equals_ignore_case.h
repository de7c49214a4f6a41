#pragma once
// Equality of two whole texts, ignoring the case of the ASCII letters A-Z and
// a-z only; every other byte, 128-255 included, must be identical.
#include <string_view>

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
