/*
 * Writes the pager block as one Fragment: the match count, the current page out of the page count,
 * and a form with one link per page. The search text goes in twice from the same input,
 * HTML-escaped for the hidden field and query-encoded for the links.
 */
#include "search_page/pager.h"

#include <string>

#include "text/escaping.h"
#include "search_page/page_writer.h"

void WritePager(int matchCount, int pageNumber, std::string_view searchText) {
  // Rounds up: 31 matches give 31 / 15 = 2 plus 1 for the remainder, so 3 pages; 30 give exactly
  // 2; 0 give 0 pages and no links.
  const int pageCount = matchCount / ResultsPerPage + (matchCount % ResultsPerPage > 0 ? 1 : 0);
  // Encoded once and reused by every link.
  const std::string queryText = EncodeQueryComponent(searchText);

  Fragment block;
  block.Fixed(
      "            <table bgcolor=\"#FBE8BB\" width=\"633\" border=\"0\" cellspacing=\"8\" cellpadding=\"0\">\n"
      "              <tr> \n"
      "                <td class=\"text\" valign=\"top\"><b>");
  block.Number(matchCount).Fixed("</b> art&iacute;culos </td>\n");
  block.Fixed("                <td class=\"text\" valign=\"top\">p&aacute;gina <b>")
      .Number(pageNumber)
      .Fixed("</b> de ")
      .Number(pageCount)
      .Fixed("</td>\n");
  block.Fixed(
      "                <td align=\"left\"> \n"
      "                  <table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n"
      "                    <form method=get action=\"tesmer.exe\">\n"
      "                      <tr> \n"
      "                  <input type=hidden name=\"TextoABuscar\" size=\"9\" value=\"");
  block.Value(EscapeHtml(searchText)).Fixed("\">\n");
  block.Fixed("                        <td><span class=\"text\">ir a p&aacute;g.: &nbsp;</span></td>\n");
  // Pages are numbered from 1; pageNumber is shown as given and is not checked against pageCount.
  for (int page = 1; page <= pageCount; ++page) {
    block.Fixed("                        <td class=titulo>")
        .Fixed("<a href=\"tesmer.exe?TextoABuscar=")
        .Value(queryText)
        .Fixed("&NumeroPagina=")
        .Number(page)
        .Fixed("\"><b>")
        .Number(page)
        .Fixed("</b>&nbsp;</a>")
        .Fixed("</td>\n");
    // After links 15, 30 and so on a new row starts; when pageCount is itself a multiple of 15 the
    // last row holds only its empty cell.
    if (page % ResultsPerPage == 0) {
      // End the row of links and open the next under the label, with an empty cell.
      block.Fixed(
          "                     </tr>\n"
          "                     <tr>\n"
          "                        <td></td>\n");
    }
  }
  block.Fixed(
      "                      </tr>\n"
      "                    </form>\n"
      "            </table>\n");
  WriteResponseText(block);
}
