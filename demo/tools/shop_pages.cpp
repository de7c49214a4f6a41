/*
 * Builds the shop's static pages from a checked catalogue. Each classification row whose product
 * exists and whose derived names can be file names writes that product's page. It also adds the
 * product to a family keyed by family text and to a group keyed by group text, and records the
 * product's first page, the section for its top-frame key, up to three offers and its picture.
 * After all rows, it writes group and family pages, the top frames, the menu, the offers template
 * and fixed images. Product pointers point into catalogue.products and are used only during the
 * call.
 */
#include "demo/tools/shop_pages.h"

#include <algorithm>
#include <map>

#include "demo/tools/shop_pictures.h"
#include "demo/tools/site_names.h"
#include "catalogue_texts/catalogue_texts.h"
#include "text/escaping.h"

// Catalogue values are the shop's own markup in element content, as on the
// results page; in attributes and scripts they go through the escaping
// module. Fixed text is ASCII with entities, so the files are Latin-1 only
// where the catalogue is.

namespace {

// Its section and names come from the first row naming the group text; products gets one entry per
// filing, so a product filed twice in one group is listed twice.
struct Group {
  std::string text;  // the group text as the catalogue holds it
  std::string section;
  SiteNames names;  // of its first classification row
  std::vector<const Product*> products;
};

// Filled like Group, except that products holds each product only once, however many of the
// family's groups it is filed under.
struct Family {
  std::string text;
  std::string section;
  SiteNames names;
  std::vector<std::string> groupTexts;  // in catalogue order
  std::vector<const Product*> products;
};

// Head of a page at `prefix` ("" for the site root, "../" one level down).
std::string PageStart(const std::string& title, const std::string& prefix, const std::string& bodyAttributes = {}) {
  // Title and body attributes are inserted as given, so callers pass ready markup; prefix lets
  // pages one folder down reach the stylesheet and basket script.
  return "<html>\n<head>\n<title>Torvane - " + title +
         "</title>\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
         "<link rel=\"stylesheet\" href=\"" +
         prefix + "estilos2.css\">\n<script language=\"JavaScript\" src=\"" + prefix +
         "tienda/ccompra.js\"></script>\n</head>\n<body" + bodyAttributes + ">\n";
}

const char* const kPageEnd = "</body>\n</html>\n";

std::string PictureSource(const Product& product, const std::string& prefix) {
  // A product's own picture is used only when FotoP asks for it and its code can be a file name;
  // otherwise it shows Torvane.gif, which MakeShopPages writes on every call.
  return prefix + "images_productos/" +
         (HasPhoto(product.FotoP) && IsSiteFileName(product.Codigo) ? EscapeAttributeQuotes(product.Codigo) : "Torvane") +
         ".gif";
}

std::string PriceHtml(const Product& product) {
  // With an offer, the list price is struck through above the offer price; both are shown as the
  // catalogue writes them, followed by " pts".
  if (product.Oferta.empty()) return "<b>" + product.PVP + " pts</b>";
  return "<strike>" + product.PVP + " pts</strike><br><b class=\"oferta\">" + product.Oferta + " pts</b>";
}

// A quantity box and the basket button, handing the product to the basket
// script with the same four values as the results page.
std::string BuyForm(const Product& product, const std::string& pageName) {
  // The action does nothing and onsubmit returns false, so submitting only hands the four values
  // to the basket script. The price is BasketPrice's, for example "1.250" becomes "1250".
  return "<form class=\"compra\" action=\"javascript:void(0)\" onsubmit=\"AnadeProductoACestaReserva("
         "this.cantidad.value, this.pagina.value, this.nombre.value, this.precio.value); return false;\">"
         "<input type=\"text\" name=\"cantidad\" size=\"2\" maxlength=\"2\" value=\"1\">"
         "<input type=\"hidden\" name=\"pagina\" value=\"" +
         EscapeAttributeQuotes(pageName) + ".htm\"><input type=\"hidden\" name=\"nombre\" value=\"" +
         EscapeAttributeQuotes(product.Nombre) + "\"><input type=\"hidden\" name=\"precio\" value=\"" +
         EscapeAttributeQuotes(BasketPrice(product.PVP, product.Oferta)) +
         "\"> <input type=\"image\" src=\"../images_frames/carrito.gif\" width=\"30\" height=\"23\" "
         "alt=\"Comprar\" title=\"A&ntilde;adir a la cesta\"></form>";
}

std::string Banner(const std::string& trail) {
  // trail is inserted unescaped, so callers build it from catalogue markup and already escaped
  // hrefs.
  return "<table width=\"638\" border=\"0\" cellspacing=\"5\" cellpadding=\"0\">\n"
         "  <tr bgcolor=\"#0080AD\">\n"
         "    <td class=\"titulo2\">&nbsp;" +
         trail +
         "</td>\n"
         "    <td class=\"titulo\" bgcolor=\"#FFCC99\" align=\"center\" width=\"130\">[<a "
         "href=\"../centro.htm\">Volver "
         "a la tienda</a>]</td>\n"
         "  </tr>\n"
         "</table>\n";
}

// The product listing of a category page; `pageOf` gives each product's page.
std::string ProductTable(const std::vector<const Product*>& products,
                         const std::map<const Product*, std::string>& pageOf) {
  // pageOf.at throws for a product without a page; MakeShopPages records a page for every product
  // before adding it to any group or family list.
  std::string out = "<table class=\"productos\" width=\"638\" border=\"0\" cellspacing=\"5\" cellpadding=\"0\">\n";
  for (const Product* product : products) {
    const std::string& page = pageOf.at(product);
    // The picture and the name both link to the product's first-filing page, even when this list
    // belongs to another group.
    const std::string href = EscapeAttributeQuotes(page) + ".htm";
    out += "  <tr>\n    <td width=\"55\"><a href=\"" + href + "\"><img src=\"" + PictureSource(*product, "../") +
           "\" width=\"55\" height=\"55\" border=\"0\" alt=\"\"></a></td>\n"
           "    <td class=\"text\" width=\"100%\"><a href=\"" +
           href + "\"><b>" + product->Nombre + "</b></a><br>" + product->DescripcionCorta +
           "</td>\n"
           "    <td class=\"text\" align=\"center\" nowrap>" +
           PriceHtml(*product) + "</td>\n    <td align=\"center\" nowrap>" + BuyForm(*product, page) +
           "</td>\n  </tr>\n";
  }
  return out + "</table>\n";
}

std::string ProductPage(const Product& product, const Classification& row, const SiteNames& names) {
  std::string out = PageStart(product.Nombre, "../");
  // The breadcrumb links to the family and group pages by their codes, which sit in the same
  // Ostrel folder as this page.
  out +=
      Banner(row.Seccion + " &gt; <a href=\"" + EscapeAttributeQuotes(names.familyCode) + ".htm\">" + names.familyName +
             "</a> &gt; <a href=\"" + EscapeAttributeQuotes(names.groupCode) + ".htm\">" + names.groupName + "</a>");
  // Any Stock other than empty or exactly "0", "00" included, shows as available.
  const bool inStock = !product.Stock.empty() && product.Stock != "0";
  out +=
      "<table class=\"ficha\" width=\"638\" border=\"0\" cellspacing=\"8\" cellpadding=\"0\">\n"
      "  <tr>\n"
      "    <td width=\"110\" valign=\"top\"><img src=\"" +
      PictureSource(product, "../") +
      "\" width=\"110\" height=\"110\" alt=\"\"></td>\n"
      "    <td valign=\"top\" class=\"text\">\n"
      "      <h1 class=\"producto\">" +
      product.Nombre + "</h1>\n      <p>" + product.DescripcionCorta +
      "</p>\n"
      "      <p>Marca: <b>" +
      product.Marca + "</b><br>C&oacute;digo: " + product.Codigo +
      "<br>\n"
      "      Plazo de entrega: " +
      product.PlazoEntrega + "<br>\n      " + (inStock ? "Disponible en la farmacia" : "Bajo pedido") +
      "</p>\n"
      "      <p class=\"precio\">" +
      PriceHtml(product) + " <span class=\"iva\">(IVA incluido)</span></p>\n      " + BuyForm(product, names.pageName) +
      "\n    </td>\n  </tr>\n</table>\n";
  return out + kPageEnd;
}

std::string GroupPage(const Group& group, const std::map<const Product*, std::string>& pageOf) {
  const SiteNames& names = group.names;
  std::string out = PageStart(names.groupName, "../");
  // The group's own name is plain text; only its family is linked.
  out += Banner(group.section + " &gt; <a href=\"" + EscapeAttributeQuotes(names.familyCode) + ".htm\">" +
                names.familyName + "</a> &gt; " + names.groupName);
  out += ProductTable(group.products, pageOf);
  return out + kPageEnd;
}

std::string FamilyPage(const Family& family, const std::map<std::string, Group>& groups,
                       const std::map<const Product*, std::string>& pageOf) {
  std::string out = PageStart(family.names.familyName, "../");
  out += Banner(family.section + " &gt; " + family.names.familyName);
  out += "<table width=\"638\" border=\"0\" cellspacing=\"5\" cellpadding=\"0\">\n";
  // Only groups first created under this family appear here, in the order of their first rows.
  for (const std::string& text : family.groupTexts) {
    const SiteNames& names = groups.at(text).names;
    out +=
        "  <tr><td width=\"15\"><img src=\"../images_frames/bola.gif\" width=\"7\" height=\"7\" alt=\"\"></td>"
        "<td class=\"titulo\"><a href=\"" +
        EscapeAttributeQuotes(names.groupCode) + ".htm\">" + names.groupName + "</a></td></tr>\n";
  }
  out += "</table>\n";
  out += ProductTable(family.products, pageOf);
  return out + kPageEnd;
}

// The top frame: the section's name and the basket, which the basket script
// draws into the element "cesta".
std::string TopPage(const std::string& title) {
  // The onload call needs ccompra.js, which PageStart links from the site root because the prefix
  // is empty.
  std::string out = PageStart(title, "", " class=\"arriba\" onload=\"MuestraCesta()\"");
  out +=
      "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"4\">\n"
      "  <tr bgcolor=\"#0080AD\"><td class=\"titulo2\">&nbsp;" +
      title +
      "</td></tr>\n"
      "</table>\n"
      "<div id=\"cesta\" class=\"cesta\"></div>\n";
  return out + kPageEnd;
}

std::string MenuPage(const std::vector<const Family*>& families) {
  std::string out = PageStart("Men&uacute;", "", " class=\"menu\"");
  // The logo resets the top frame to arriba.htm. The search form sends TextoABuscar with page 1 to
  // the search program, which answers in the centre frame, as ISO-8859-1 like the pages.
  out +=
      "<p><a href=\"centro.htm\" target=\"Centro\" onclick=\"top.Dcha.Arriba.location='arriba.htm'\">"
      "<img src=\"images/logo.gif\" width=\"170\" height=\"44\" border=\"0\" alt=\"Torvane\"></a></p>\n"
      "<form name=\"busqueda\" action=\"tienda/tesmer.exe\" method=\"get\" target=\"Centro\" "
      "accept-charset=\"ISO-8859-1\">\n"
      "<span class=\"titulo\">Buscar en la tienda</span><br>\n"
      "<input type=\"text\" name=\"TextoABuscar\" size=\"16\" maxlength=\"48\">\n"
      "<input type=\"hidden\" name=\"NumeroPagina\" value=\"1\">\n"
      "<input type=\"submit\" value=\"Buscar\">\n"
      "</form>\n";
  std::string section;
  // A heading opens whenever the section differs from the previous family's, so a section that
  // comes back after another one gets a second heading.
  for (const Family* family : families) {
    if (family->section != section) {
      // Closes the previous section's list before the next heading.
      if (!section.empty()) out += "</ul>\n";
      section = family->section;
      out += "<p class=\"titulo\">" + section + "</p>\n<ul>\n";
    }
    // Each family link also points the top frame at arriba<key>.htm; the key sits in a quoted
    // string inside the onclick attribute, hence the javascript-link escaping.
    out += "<li class=\"text\"><a href=\"Ostrel/" + EscapeAttributeQuotes(family->names.familyCode) +
           ".htm\" target=\"Centro\" onclick=\"top.Dcha.Arriba.location='arriba" +
           EscapeJavaScriptLink(family->names.key) + ".htm'\">" + family->names.familyName + "</a></li>\n";
  }
  // With no families, or only families without a section, no list is opened, so none is closed.
  if (!section.empty()) out += "</ul>\n";
  return out + kPageEnd;
}

// A fixed-text value of the offers template: every "%" doubled, because the
// results page writes the template with "%%" standing for "%".
std::string TemplateText(const std::string& text) {
  // Example: "50%" becomes "50%%", which the results page prints as "50%".
  std::string out;
  for (const char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

// The offers block: it follows the cell of the results table on the results
// page, so it opens a row and a cell of its own, which the page then closes.
std::string OffersTemplate(const std::vector<std::pair<const Product*, SiteNames>>& offers) {
  // The fixed markup already writes "%%" for each "%" it means; only catalogue-derived text goes
  // through TemplateText. With no offers the table is still written, with an empty row.
  std::string out =
      "\n  </tr>\n  <tr>\n    <td>\n"
      "     <table class=\"ofertas\" width=\"100%%\" border=\"0\" cellspacing=\"5\" cellpadding=\"0\">\n"
      "        <tr bgcolor=\"#FFCC99\"><td colspan=\"3\" class=\"titulo\">&nbsp;OFERTAS DEL MES</td></tr>\n"
      "        <tr valign=\"top\">\n";
  for (const auto& [product, names] : offers) {
    // The frame-switching href loads the product page into the centre frame and its top-frame page
    // above it.
    const std::string link = TemplateText(FrameLinkTarget(names.pageName, names.key));
    out += "          <td class=\"text\" width=\"33%%\"><a href=\"" + link + "\"><img src=\"" +
           TemplateText(PictureSource(*product, "../")) +
           "\" width=\"55\" height=\"55\" border=\"0\" align=\"left\" alt=\"\"></a><a href=\"" + link + "\"><b>" +
           TemplateText(product->Nombre) + "</b></a><br>antes <strike>" + TemplateText(product->PVP) +
           " pts</strike><br>ahora <b>" + TemplateText(product->Oferta) + " pts</b></td>\n";
  }
  out += "        </tr>\n     </table>\n";
  return out;
}

}  // namespace

SiteFiles MakeShopPages(const Catalogue& catalogue, std::vector<std::string>& warnings) {
  SiteFiles files;
  std::map<std::string, const Product*> productOf;
  // For a repeated Codigo, emplace keeps the first product.
  for (const Product& product : catalogue.products) productOf.emplace(product.Codigo, &product);

  std::map<std::string, Family> families;  // by family text
  std::vector<const Family*> familyOrder;
  std::map<std::string, Group> groups;  // by group text
  std::map<std::string, std::string> sectionOfKey;
  std::map<const Product*, std::string> pageOf;
  std::vector<std::pair<const Product*, SiteNames>> offers;

  for (const Classification& row : catalogue.classifications) {
    const SiteNames names = NamesOf(row);
    const auto found = productOf.find(row.Codigo);
    // Rows naming no known product make no pages and give no warning here.
    if (found == productOf.end()) continue;
    const Product& product = *found->second;

    // Each name becomes part of a written path, so one unusable name drops the whole row: it joins
    // no family or group and makes no page.
    if (!IsSiteFileName(names.familyCode) || !IsSiteFileName(names.groupCode) || !IsSiteFileName(names.pageName) ||
        !IsSiteFileName(names.key, true)) {
      warnings.push_back("product " + row.Codigo + " filed under \"" + row.Familia + "\" / \"" + row.Grupo +
                         "\": the codes cannot be file names, so no pages are made for it");
      continue;
    }

    // A family's section and names come from its first row; later rows with another section still
    // join it.
    auto [family, newFamily] = families.try_emplace(row.Familia);
    if (newFamily) {
      family->second.text = row.Familia;
      family->second.section = row.Seccion;
      family->second.names = names;
      familyOrder.push_back(&family->second);
    }
    // Groups are keyed by group text alone, so one text under two families is a single group,
    // listed only in the family of its first row.
    auto [group, newGroup] = groups.try_emplace(row.Grupo);
    if (newGroup) {
      group->second.text = row.Grupo;
      group->second.section = row.Seccion;
      group->second.names = names;
      family->second.groupTexts.push_back(row.Grupo);
    }
    group->second.products.push_back(&product);
    // The linear search keeps each product once in its family's list.
    if (std::find(family->second.products.begin(), family->second.products.end(), &product) ==
        family->second.products.end()) {
      family->second.products.push_back(&product);
    }
    // Category pages list a product under the page of its first filing.
    pageOf.try_emplace(&product, names.pageName);
    // A key keeps the section of the first row that gave it.
    sectionOfKey.try_emplace(names.key, row.Seccion);

    // Written on every filing, so a later row with the same page name replaces the earlier page
    // and its breadcrumb.
    files["Ostrel/" + names.pageName + ".htm"] = ProductPage(product, row, names);
    // Offers are the first three products with an offer price in row order, taken at a filing
    // whose page name equals the product's first page, so the offer links match the category
    // pages.
    if (!product.Oferta.empty() && offers.size() < 3 && pageOf.at(&product) == names.pageName) {
      offers.emplace_back(&product, names);
    }
    const std::string picture = "images_productos/" + product.Codigo + ".gif";
    // Drawn once per Codigo, from the key's first character, or a blank when the key is empty.
    if (HasPhoto(product.FotoP) && !files.contains(picture)) {
      files[picture] = ProductPicture(product, names.key.empty() ? ' ' : names.key[0]).Gif();
    }
  }

  // Group and family pages are written only after all rows, so each lists every product filed
  // under it.
  for (const auto& [text, group] : groups) {
    files["Ostrel/" + group.names.groupCode + ".htm"] = GroupPage(group, pageOf);
  }
  for (const Family* family : familyOrder) {
    files["Ostrel/" + family->names.familyCode + ".htm"] = FamilyPage(*family, groups, pageOf);
  }
  files["arriba.htm"] = TopPage("Bienvenido a Torvane, tu farmacia en casa");
  for (const auto& [key, section] : sectionOfKey) {
    if (key.empty()) continue;  // the results page then shows arriba.htm
    files["arriba" + key + ".htm"] = TopPage(section.empty() ? "Torvane" : section);
  }
  // Families appear in the menu in the order of their first rows.
  files["menu.htm"] = MenuPage(familyOrder);
  files["tienda/Plantillas/08-Ofertas.txt"] = OffersTemplate(offers);

  // Gif(0) makes colour 0 transparent, so these small images show the page behind them there.
  files["images/nil.gif"] = SpacerPicture().Gif(0);
  files["images_frames/nil.gif"] = SpacerPicture().Gif(0);
  files["images_frames/bola.gif"] = BulletPicture().Gif(0);
  files["images_frames/carrito.gif"] = BasketPicture().Gif(0);
  files["images_productos/Torvane.gif"] = NoPhotoPicture().Gif();
  files["images/logo.gif"] = LogoPicture().Gif();
  return files;
}
