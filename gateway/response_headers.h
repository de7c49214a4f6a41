#pragma once
// CGI response headers. Each call writes a complete header block: its header
// lines and the empty line that ends the block.
#include <string_view>

void WriteContentType(std::string_view type);
void WriteLocation(std::string_view location);
void WriteStatus(int code, std::string_view reason);
// A failure's answer: "Status: <code> <reason>", then "Content-type: <type>".
void WriteStatusWithContentType(int code, std::string_view reason, std::string_view type);
