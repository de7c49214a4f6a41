/*
 * Appends the opening tag of a frame link; its target goes in as a value, so any "%%" in it stays
 * doubled.
 */
#include "search_page/frame_link.h"

#include "catalogue_texts/catalogue_texts.h"

void AppendFrameLink(Fragment& fragment, std::string_view lead, std::string_view pageName,
                     std::string_view topFrameKey) {
  fragment.Fixed(lead).Value(FrameLinkTarget(pageName, topFrameKey)).Fixed("\">");
}
