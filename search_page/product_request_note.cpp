#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

// The note is ISO-8859-1: "\xBF" is the opening question mark, "\xED" an i with acute accent.
void WriteProductRequestNote() {
  WriteResponseText("         <table cellspacing=\"5\" cellpadding=\"0\" width=\"638\">\n");
  WriteResponseText("           <tr> <td class=\"text\" align=\"center\">\n");
  WriteResponseText(
      "            \xBF Todav\xED"
      "a no has encontrado lo que buscabas? Haz clic <a href=\"..\\loquebuscabas.htm\"><b>AQUI</b></a> y te lo "
      "conseguiremos!\n");
  WriteResponseText("           </td></tr>\n");
  WriteResponseText("         </table><br>\n");
}
