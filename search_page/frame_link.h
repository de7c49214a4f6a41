#pragma once
// Links of the category and product rows: each points the frameset's centre
// frame at a page of "../Ostrel/" and its top frame at "../arriba<key>.htm".
#include <string_view>

#include "search_page/page_writer.h"

// How a link opens, up to its href value.
inline constexpr std::string_view kFrameLinkLead = "<a href=\"";

// Appends the opening of a link: `lead`, then the href of FrameLinkTarget.
void AppendFrameLink(Fragment& fragment, std::string_view lead, std::string_view pageName,
                     std::string_view topFrameKey);
