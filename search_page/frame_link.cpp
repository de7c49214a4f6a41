#include "search_page/frame_link.h"

#include "text/escaping.h"

void AppendFrameLink(Fragment& fragment, std::string_view lead, std::string_view pageName,
                     std::string_view topFrameKey) {
  fragment.Fixed(lead)
      .Value(EscapeJavaScriptLink(pageName))
      .Fixed(".htm'")
      .Fixed(";javascript:top.Dcha.Arriba.location='../arriba")
      .Value(EscapeJavaScriptLink(topFrameKey))
      .Fixed(".htm'\">");
}

std::string_view TopFrameKey(std::string_view groupText) {
  return groupText.size() >= 2 ? groupText.substr(1, 1) : std::string_view();
}
