#pragma once
// The one integer reading rule of the gateway: skip leading white space
// (space, \t, \n, \v, \f, \r), an optional sign, then decimal digits up to the
// first other byte. No digits give 0; arithmetic is 32-bit and wraps around.
#include <cstdint>
#include <string_view>

std::int32_t ReadInteger(std::string_view text);
