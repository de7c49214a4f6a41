/*
 * Writes the fixed HTML that frames the results page, each function through one or a few
 * WriteResponseText calls. Every piece goes through Fragment::Fixed, so each "%%" comes out as one
 * "%". The tags are split across the functions: the page header leaves the outer table's row and
 * cell open, the results header leaves the results table open, and later functions close them, so
 * they match up only when called in the order page_frame.h lists them.
 */
#include "search_page/page_frame.h"

#include "search_page/page_writer.h"

// Declares ISO-8859-1 for the page's bytes, loads the basket script ccompra.js and on load points
// the frame top.Dcha.Arriba at ../arriba.htm; the outer table's first row and cell stay open for
// the listings.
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

// The banner row spans four plus two columns, the six that every listing row keeps, and the
// one-pixel line below spans the same six; the table stays open until WriteListingsEnd.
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

void WriteCategoriesHeader() {
  WriteResponseText(
      "        <tr> \n"
      "          <td bgcolor=\"#AED9E1\" class=\"titulo\" colspan=\"6\">LISTADO POR CATEGOR&Iacute;AS</td>\n"
      "        </tr>\n");
}

// Only the row is closed; the results table stays open for the product listing.
void WriteCategoriesEnd() { WriteResponseText("\n        </tr>"); }

// Column titles: a 55-pixel spacer over the pictures, Producto over two columns, then Precio,
// Cantidad and Comprar, six like the product rows; the line row below is one empty cell plus five
// coloured ones.
void WriteProductsHeader() {
  WriteResponseText(
      "        <tr>           \n"
      "          <td colspan=\"6\">&nbsp;</td>\n"
      "        </tr>\n"
      "       \n"
      "        <tr> \n"
      "          <td bgcolor=\"#AED9E1\" class=\"titulo\" colspan=\"6\">LISTADO POR PRODUCTOS</td>\n"
      "        </tr>\n"
      "        <!--------------------------> \n"
      "        <tr> \n"
      "          <td width=\"55\">&nbsp;</td>\n"
      "          <td width=\"100%%\" colspan=\"2\"><font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"1\" "
      "color=\"#0080AD\" class=\"text\"><b>Producto</b></font></td>\n"
      "          <td align=\"center\"><font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"1\" "
      "color=\"#0080AD\" class=\"text\"><b>Precio</b></font></td>\n"
      "          <td align=\"center\"><font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"1\" "
      "color=\"#0080AD\" class=\"text\"><b>Cantidad</b></font></td>\n"
      "          <td align=\"center\"><font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"1\" "
      "color=\"#0080AD\" class=\"text\"><b>Comprar</b></font></td>\n"
      "        </tr>\n"
      "        <!--------LINIA-------------> \n"
      "        <tr height=\"1\"> \n"
      "          <td><img src=\"../images/nil.gif\" width=\"1\" height=\"1\"></td>\n"
      "          <td bgcolor=\"#0080AD\" colspan=\"5\"> <img src=\"../images/nil.gif\" width=\"1\" height=\"1\"></td>\n"
      "        </tr>\n"
      "        <!--------LINIA-------------> \n"
      "\n");
}

// Closes the results table that WriteResultsHeader opened and the cell around it.
void WriteListingsEnd() {
  WriteResponseText(
      "\n           </table>\n"
      "\n         </td>\n");
}

void WriteOffersEnd() {
  WriteResponseText(
      "\n             </td>\n"
      "\n           </tr>\n"
      "\n         </table>\n");
}

// The note is ISO-8859-1: "\xBF" is the opening question mark, "\xED" an i with acute accent.
void WriteProductRequestNote() {
  WriteResponseText("         <table cellspacing=\"5\" cellpadding=\"0\" width=\"638\">\n");
  WriteResponseText("           <tr> <td class=\"text\" align=\"center\">\n");
  // The literal is split after "\xED" because the following "a" is a hex digit and would otherwise
  // join the escape; the link's path comes out with one backslash, "..\loquebuscabas.htm".
  WriteResponseText(
      "            \xBF Todav\xED"
      "a no has encontrado lo que buscabas? Haz clic <a href=\"..\\loquebuscabas.htm\"><b>AQUI</b></a> y te lo "
      "conseguiremos!\n");
  WriteResponseText("           </td></tr>\n");
  WriteResponseText("         </table><br>\n");
}

// The page opens a second body of its own and is never closed: the request
// note ends the response. "\xFA" and "\xE9" are u and e with acute accent in
// ISO-8859-1.
void WriteNoResultsPage() {
  // Each piece is written by its own call through Fixed, so "100%%" becomes "100%"; pieces join
  // with nothing between them and each brings its own leading line feed.
  for (const char* piece : {
           "\n<body bgcolor='#FFFFFF' marginwidth='0' marginheight='0' topmargin='0' leftmargin='0'> ",
           "\n<table width='638' border='0' cellspacing='5' cellpadding='3' height='100%%'> ",
           "\n  <tr align='left' valign='top'>  ",
           "\n    <td> ",
           "\n      <table width='100%%' border='0' cellspacing='3' cellpadding='5' vspace='0' hspace='0'> ",
           "\n        <tr>  ",
           "\n          <td bgcolor='#0080AD' width='100%%' ><font color='#FFFFFF' face='Arial, Helvetica, "
           "sans-serif'><b><font size='3'>No  ",
           "\n            se han encontrado resultados en la b\xFAsqueda. Int\xE9ntelo de "
           "nuevo.</font></b></font></td> ",
           "\n          <td  class=\"titulo\" bgcolor=\"#FFCC99\" align=\"center\">[<a "
           "href=\"../centro.htm\">Volver ",
           "\n            a la tienda</a>]</td>",
           "\n        </tr> ",
           "\n        <tr>  ",
           "\n          <td width='100%%' colspan='4'></td> ",
           "\n        </tr> ",
           "\n      </table> ",
           "\n    </td> ",
           "\n  </tr> ",
           "\n</table> ",
       }) {
    WriteResponseText(piece);
  }
  WriteProductRequestNote();
}

// The text carries no tags around it, only a trailing line break.
void WriteDataSourceMessage() { WriteResponseText("No ha sido posible acceder a la base de datos<br>"); }

// Closes the cell that WritePageHeader opened; the outer row stays open for WritePageFooter.
void WritePageCellEnd() { WriteResponseText("\n    </td>\n"); }

// The "</tr>" closes the outer table's row that WritePageHeader opened.
void WritePageFooter() {
  WriteResponseText(
      "  </tr>\n"
      "</table>\n"
      "</body>\n"
      "</html>\n");
}
