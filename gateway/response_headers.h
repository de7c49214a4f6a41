#pragma once
// CGI response headers. Each call writes one header line and the empty line
// that ends the header block.
#include <string_view>

void WriteContentType(std::string_view type);
void WriteLocation(std::string_view location);
void WriteStatus(int code, std::string_view reason);
