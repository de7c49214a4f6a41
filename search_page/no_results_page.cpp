#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

// The page opens a second body of its own and is never closed: the request
// note ends the response. "\xFA" and "\xE9" are u and e with acute accent in
// ISO-8859-1.
void WriteNoResultsPage() {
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
