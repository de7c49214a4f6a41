/*
 * Writes the opening of the results page, from the document's head down to the outer table's open
 * cell.
 */
#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

// The body's OnLoad runs ChangeTop, which sends the frame top.Dcha.Arriba to ../arriba.htm; the
// meta tag declares the ISO-8859-1 bytes the page texts use.
void WritePageHeader() {
  WriteResponseText(
      "<html>\n"
      "<head>\n"
      "<title>Torvane</title>\n"
      "<link rel=\"stylesheet\" href=\"../estilos2.css\">\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
      "</head>\n"
      "<script language='JavaScript' src='ccompra.js'>\n"
      "</script>\n"
      "<script>\n"
      "function ChangeTop()\n"
      "{\n"
      "     top.Dcha.Arriba.location='../arriba.htm';\n"
      "}\n"
      "</script>\n"
      "\n"
      "<body OnLoad=\"ChangeTop()\" bgcolor=\"#FFFFFF\" leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" "
      "marginheight=\"0\" link=\"#0080AD\" vlink=\"#0080AD\" alink=\"#0080AD\">\n"
      "<table width=\"638\" align=top valign=top border=\"0\" cellspacing=\"8\" cellpadding=\"0\">\n"
      "  <tr>\n"
      "    <td>\n");
}
