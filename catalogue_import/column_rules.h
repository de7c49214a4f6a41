#pragma once
// What a catalogue column may hold, decided by how the shop's pages and the
// basket script (ccompra.js) read it:
//   Code      a product code (Codigo): not empty, and no blank or invisible
//             byte anywhere (space, tab, no-break space A0, soft hyphen AD,
//             a control byte), or two codes that look the same would be two
//             products;
//   LinkText  text the page puts inside a link (Nombre, Familia, Grupo), and
//   CellText  text it puts elsewhere in a cell: markup as catalogue_markup.h
//             accepts it in that place;
//   Price     PVP: pesetas as the basket reads them once the page has dropped
//             the dots: "0", or digits without a leading zero, with a dot
//             before each group of three ("1.250", "12.345.678", at most nine
//             digits), and a comma before one or two decimals ("12,50"). A dot
//             elsewhere ("12.50") would reach the basket as 1250;
//   Offer     Oferta: empty (no offer) or a price; a text of blanks would be
//             taken for an offer without a price;
//   Amount    Costo: empty or a price, as the shop writes its prices;
//   Percent   IVA, Descuento: empty or a percentage from 0 to 100 ("16", "4,5");
//   Count     Stock, Ponderacion: empty or a whole number without a leading
//             zero ("0", "72"); the shop's pages read a Stock of "0" as none;
//   Flag      FotoG, FotoP: "Si", "SI", "No" or "NO"; the page shows a product's
//             picture only for "Si" and "SI", so "si" or "Sí" would hide it.
#include <optional>
#include <string>
#include <string_view>

enum class ValueKind { Code, LinkText, CellText, Price, Offer, Amount, Percent, Count, Flag };

// Whether the markup of text values is checked, or loaded as written.
enum class MarkupCheck { On, Off };

// What is wrong with `value` of the column `column`, which holds values of
// `kind`, as the end of a message ("PVP \"gratis\" is no price ..."); nothing
// when it passes.
std::optional<std::string> ValueProblem(std::string_view column, ValueKind kind, std::string_view value,
                                        MarkupCheck markup);
