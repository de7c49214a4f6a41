#pragma once
// The parts of the demo shop made from its catalogue, so that every link of a
// results page lands on a real file:
//   Ostrel/<family code>.htm, Ostrel/<group code>.htm   category pages
//   Ostrel/<first 7 characters of group><Codigo>.htm    product pages
//   arriba.htm, arriba<key>.htm                          top frame with the basket
//   menu.htm                                             left frame: search box, families
//   tienda/Plantillas/08-Ofertas.txt                     the offers block of results pages
//   images/, images_frames/, images_productos/           the pictures
// Codes and names are cut from the catalogue texts by the search page's own
// rules (catalogue_texts/catalogue_texts.h).
#include <map>
#include <string>
#include <vector>

#include "catalogue_import/catalogue_files.h"

// Path relative to the site root -> file content.
using SiteFiles = std::map<std::string, std::string>;

// A code that cannot be a file name of the site (empty, a path separator, a
// byte other than ASCII letters, digits, space, '-', '_' and '.') gets no
// page: one warning names it.
SiteFiles MakeShopPages(const Catalogue& catalogue, std::vector<std::string>& warnings);
