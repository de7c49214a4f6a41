#pragma once
// Links of the category and product rows: each points the frameset's centre
// frame at a page of "../Ostrel/" and its top frame at "../arriba<key>.htm".
#include <string_view>

#include "search_page/page_writer.h"

// How a link opens, up to the page name.
inline constexpr std::string_view FrameLinkLead = "<a href=\"javascript:top.Dcha.Centro.location='../Ostrel/";

// Appends the opening of a link: `lead`, the page name, then the top frame's
// page; both values escaped for the javascript: link.
void AppendFrameLink(Fragment& fragment, std::string_view lead, std::string_view pageName,
                     std::string_view topFrameKey);

// The character at position 1 of a group text, which picks the top frame's
// page; empty when the text is shorter.
std::string_view TopFrameKey(std::string_view groupText);
