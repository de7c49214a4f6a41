/*
 * Writes one product row as a single Fragment: picture, name with short description and an
 * information link, price, quantity field and basket button, six columns in all, then a separator
 * row. The three links share one target built from the group text and the product code, and the
 * same page name, with ".htm" appended, fills the basket's code field. Every form field carries
 * the ordinal in its name, so the basket script reads the fields of this row only.
 */
#include "search_page/product_row.h"

#include <string>
#include <string_view>

#include "catalogue/catalogue_objects.h"
#include "catalogue_texts/catalogue_texts.h"
#include "text/escaping.h"
#include "search_page/frame_link.h"
#include "search_page/page_writer.h"
#include "search_page/separator_row.h"

namespace {

// The picture's and the name's links open on a line of their own.
constexpr std::string_view kIndentedLinkLead = "\n                     <a href=\"";

}  // namespace

void WriteProductRow(int ordinal) {
  const DescripcionProductosSet& product = DescriptionSet;
  const std::string_view groupText = ClassificationSet.Seccion;

  // Built once and reused by the three links and the code field.
  const std::string pageName = ProductPageName(groupText, product.Codigo);
  const std::string_view topFrameKey = TopFrameKey(groupText);
  // Any non-empty Oferta counts as an offer, whatever its text.
  const bool hasOffer = !product.Oferta.empty();
  const std::string basketPrice = BasketPrice(product.PVP, product.Oferta);

  Fragment row;
  row.Fixed("        <tr> \n");
  // The action passes the basket script this form's num, code, name and precio fields; with
  // ordinal 7 it reads this.document.prod7.num7.value and so on, so two rows of one page with the
  // same ordinal would share names.
  row.Fixed("          <form name=prod").Number(ordinal)
      .Fixed(" method=post action=\"javascript:AnadeProductoACestaReserva( this.document.prod").Number(ordinal)
      .Fixed(".num").Number(ordinal)
      .Fixed(".value,this.document.prod").Number(ordinal)
      .Fixed(".code").Number(ordinal)
      .Fixed(".value,this.document.prod").Number(ordinal)
      .Fixed(".name").Number(ordinal)
      .Fixed(".value,this.document.prod").Number(ordinal)
      .Fixed(".precio").Number(ordinal)
      .Fixed(".value );\">");

  // Picture cell.
  row.Fixed("\n            <td width=\"55\">");
  AppendFrameLink(row, kIndentedLinkLead, pageName, topFrameKey);
  // Without a photo the shop's default picture stands in, at the same 55 by 55 size.
  if (HasPhoto(product.FotoP)) {
    row.Fixed("<img src=\"../images_productos/")
        .Value(EscapeAttributeQuotes(product.Codigo))
        .Fixed(".gif\" width=\"55\" height=\"55\" border=\"0\">");
  } else {
    row.Fixed("<img src=\"../images_productos/Torvane.gif\" width=\"55\" height=\"55\" border=\"0\">");
  }
  row.Fixed(" </a>").Fixed("\n            </td>\n");

  // Name cell.
  row.Fixed(
      "\n             <td width=\"100%%\" colspan=\"2\"><font face=\"Arial, Helvetica, sans-serif\" size=\"2\"><b><span "
      "class=\"text\">");
  AppendFrameLink(row, kIndentedLinkLead, pageName, topFrameKey);
  row.Value(product.Nombre).Fixed(" </a>");
  // A line break separates name and short description only when there is a description.
  row.Fixed(product.DescripcionCorta.empty() ? " </span></b><span class=\"text\">"
                                             : " </span></b><br><span class=\"text\">");
  row.Value(product.DescripcionCorta);
  row.Fixed("              </span><br>\n")
      .Fixed("              <b><font size=\"1\" color=\"#0080AD\" face=\"Verdana, Arial, Helvetica, sans-serif\">[");
  // The information link opens inline, not on a line of its own like the two links above.
  AppendFrameLink(row, kFrameLinkLead, pageName, topFrameKey);
  row.Fixed("m&aacute;s \n").Fixed("              informaci&oacute;n</a>]</font></b></font></td>\n");

  // Price cell: the list price, struck through under an offer.
  row.Fixed(
      "            <td align=\"center\" width=\"60\" nowrap><font face=\"Arial, Helvetica, sans-serif\" size=\"2\" "
      "class=\"text\">");
  // Under an offer the list price is struck through and the offer price follows in bold; both go
  // in as values, byte for byte.
  if (hasOffer) {
    row.Fixed("<strike>").Value(product.PVP).Fixed("              pts</strike><br><b>").Value(product.Oferta).Fixed(
        " pts</b>");
  } else {
    row.Value(product.PVP).Fixed("              pts<br><b>");
  }
  row.Fixed("</font></td>\n");

  // Quantity cell.
  row.Fixed("            <td align=\"center\" width=\"60\" nowrap> \n")
      .Fixed("              <input type=\"text\" name=num").Number(ordinal)
      .Fixed(" size=2 maxlength=2 value=1>\n")
      .Fixed("            </td>\n");

  // Basket cell: the fields the basket script reads; it ends the form and the row.
  row.Fixed("            <td align=\"center\" width=\"60\" nowrap>")
      .Fixed("\n               <input type=hidden name=code").Number(ordinal)
      .Fixed(" value='").Value(EscapeAttributeQuotes(pageName)).Fixed(".htm'>")
      .Fixed("\n               <input type=hidden name=name").Number(ordinal)
      .Fixed(" value='").Value(EscapeAttributeQuotes(product.Nombre)).Fixed("'>")
      .Fixed("\n               <input type=hidden name=precio").Number(ordinal)
      .Fixed(" value='").Value(EscapeAttributeQuotes(basketPrice)).Fixed("'>");
  // The image input submits the form, which runs the basket script action over the hidden fields
  // written above, whose values sit in single-quoted attributes and so pass through
  // EscapeAttributeQuotes.
  row.Fixed(
      "\n               <input type=image src=\"../images_frames/carrito.gif\" width=\"30\" height=\"23\" "
      "value=comprar> </td>\n"
      "          </form>\n"
      "        </tr>\n");

  // Every product row ends with a separator row, so the listing also ends with one.
  row.Fixed(kSeparatorRow).Fixed("\n");
  WriteResponseText(row);
}
