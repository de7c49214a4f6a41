/*
 * Writes the start of the search results table: a six-column table whose blue title row holds the
 * results heading and a link back to the shop, then a one-pixel blue rule spanning all six
 * columns.
 */
#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

// The request handler calls this before the first matching category, or before the products when
// no category matched.
void WriteResultsHeader() {
  WriteResponseText(
      "     <table width=\"100%%\" border=\"0\" cellspacing=\"5\" cellpadding=\"0\">\n"
      "        <tr bgcolor=\"#0080AD\"> \n"
      "          <td colspan=\"4\" class=\"titulo2\">&nbsp;RESULTADO DE LA B&Uacute;SQUEDA</td>\n"
      "          <td colspan=\"2\" class=\"titulo\" bgcolor=\"#FFCC99\" align=\"center\">[<a "
      "href=\"../centro.htm\">Volver \n"
      "            a la tienda</a>]</td>\n"
      "        </tr>\n"
      "        \n"
      "        <!--------LINIA-------------> \n"
      "        <tr height=\"1\"> \n"
      "          \n"
      "          <td bgcolor=\"#0080AD\" colspan=\"6\"> <img src=\"../images/nil.gif\" width=\"1\" height=\"1\"></td>\n"
      "        </tr>\n"
      "        <!--------LINIA-------------> \n"
      "\n");
}
