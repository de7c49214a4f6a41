/*
 * Writes the closing tags of the outer table, body and document.
 */
#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

void WritePageFooter() {
  WriteResponseText(
      "  </tr>\n"
      "</table>\n"
      "</body>\n"
      "</html>\n");
}
