#pragma once
// What the shop's pages read from the catalogue's texts. A family text is a
// 4-character family code, one more character and the family's name; a group
// text is a 6-character group code, one more character and the group's name.
// The first 7 characters of the group text followed by the product code name
// the product's page, and the group text's character at position 1 picks the
// top frame's page. The search page and the demo shop's tools both cut the
// texts here, so the links of one land on the files of the other.
#include <string>
#include <string_view>

// The codes: the first 4 / 6 characters (the whole text when shorter).
std::string_view FamilyCode(std::string_view familyText);
std::string_view GroupCode(std::string_view groupText);

// The names: the text after its code and the character after it, from
// position 5 / 7; empty when the text is no longer than that.
std::string_view FamilyName(std::string_view familyText);
std::string_view GroupName(std::string_view groupText);

// The product's page under "Ostrel/": the first 7 characters of the group
// text, then the product code.
std::string ProductPageName(std::string_view groupText, std::string_view productCode);

// The character at position 1 of the group text, which names the top frame's
// page "arriba<key>.htm"; empty when the text is shorter.
std::string_view TopFrameKey(std::string_view groupText);

// Whether the photo flag FotoP asks for the product's own picture: exactly
// "Si" or "SI".
bool HasPhoto(std::string_view photoFlag);

// The price handed to the basket: the offer price when there is one (not
// empty), else the list price, with every "." dropped ("1.250" -> "1250").
std::string BasketPrice(std::string_view listPrice, std::string_view offerPrice);

// The href of a link that points the frameset's centre frame at
// "../Ostrel/<pageName>.htm" and its top frame at "../arriba<key>.htm", both
// values escaped for the javascript: link in a double-quoted attribute.
std::string FrameLinkTarget(std::string_view pageName, std::string_view topFrameKey);
