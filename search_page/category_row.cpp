/*
 * Builds one category row in a Fragment and writes it in one call, from the current
 * ClassificationSet row compared with LastFamily, which is only read here. Both branches fill the
 * six columns of the results table: a new family gives a bullet cell, a family cell and a
 * four-column group cell, and a repeated family gives a two-column spacer and the same group cell.
 */
#include "search_page/category_row.h"

#include <string>
#include <string_view>

#include "catalogue/catalogue_objects.h"
#include "catalogue_texts/catalogue_texts.h"
#include "search_page/frame_link.h"
#include "search_page/page_writer.h"
#include "search_page/separator_row.h"

namespace {

// Writes the four-column group cell: a link to the group's page, with the top frame keyed by the
// group text, around the group name in the highlight colour, the name going in byte for byte as a
// value.
void AppendGroupCell(Fragment& fragment, std::string_view groupText) {
  fragment.Fixed("\n              <td class=\"titulo\" colspan=\"4\" align=\"left\" valign=\"top\">");
  AppendFrameLink(fragment, kFrameLinkLead, GroupCode(groupText), TopFrameKey(groupText));
  fragment.Fixed("<font color=\"#58BACC\">").Value(GroupName(groupText)).Fixed("</font>").Fixed("</a>");
  fragment.Fixed("\n              </td>");
}

}  // namespace

void WriteCategoryRow(bool isFirstRow) {
  const std::string& familyText = ClassificationSet.Codigo;
  const std::string& groupText = ClassificationSet.Seccion;
  Fragment row;

  // A family change is found only by comparing with LastFamily, so rows of one family share a
  // family cell only when they arrive one after another.
  if (familyText != LastFamily) {
    if (!isFirstRow) {
      // The new family's separator also closes the previous family's open row.
      row.Fixed("\n        </tr>").Fixed(kSeparatorRow);
    }
    // The bullet cell; "100%%" comes out as "100%" because Fixed collapses the doubled sign.
    row.Fixed(
        "\n        <tr>"
        "\n          <td width=\"55\" align=\"right\" valign=\"top\">"
        "\n             <table width=\"100%%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" >"
        "\n               <tr align=\"right\">"
        "\n                   <td height=\"15\"><img src=\"../images_frames/bola.gif\" width=\"7\" height=\"7\"></td>"
        "\n               </tr>"
        "\n             </table>"
        "\n          </td>");
    row.Fixed("\n                  <td class=\"titulo\" align=\"left\" valign=\"top\"> ");
    // The family link points the centre frame at the family's page but keys the top frame by the
    // group text, not the family text.
    AppendFrameLink(row, kFrameLinkLead, FamilyCode(familyText), TopFrameKey(groupText));
    row.Value(FamilyName(familyText)).Fixed("</a>").Fixed("</td>");
    // This branch leaves its table row open; the next new family's separator or WriteCategoriesEnd
    // closes it.
    AppendGroupCell(row, groupText);
  } else {
    // Same family: the two-column spacer stands under the bullet and family cells, so the group
    // cell lines up with the one above.
    row.Fixed(
        "\n           <tr >"
        "\n              <td colspan=\"2\">"
        "<img src=\"../images/nil.gif\" width=\"1\" height=\"1\">"
        "</td>");
    AppendGroupCell(row, groupText);
    row.Fixed("\n           </tr >");
  }
  WriteResponseText(row);
}
