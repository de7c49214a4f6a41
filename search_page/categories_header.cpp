/*
 * Writes the title row of the category listing, one cell spanning all six columns of the results
 * table.
 */
#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

void WriteCategoriesHeader() {
  WriteResponseText(
      "        <tr> \n"
      "          <td bgcolor=\"#AED9E1\" class=\"titulo\" colspan=\"6\">LISTADO POR CATEGOR&Iacute;AS</td>\n"
      "        </tr>\n");
}
