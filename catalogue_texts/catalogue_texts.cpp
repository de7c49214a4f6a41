/*
 * Cuts a group or family text into the pieces the shop's pages use: its leading code, the name
 * after it, a product's page name and a one-character frame key. It also decides whether a photo
 * shows, picks the price the basket reads and builds the link that loads a product page and its
 * top frame.
 */
#include "catalogue_texts/catalogue_texts.h"

#include "catalogue_texts/remove_characters.h"
#include "text/escaping.h"

namespace {

constexpr std::size_t kFamilyCodeLength = 4;
constexpr std::size_t kGroupCodeLength = 6;
// The group code and the character after it.
constexpr std::size_t kPageNamePrefixLength = 7;
constexpr std::size_t kTopFrameKeyPosition = 1;

// Empty when the text ends at or before `position`, so a family text of just "0102" has an empty
// name.
std::string_view From(std::string_view text, std::size_t position) {
  return text.size() > position ? text.substr(position) : std::string_view();
}

}  // namespace

std::string_view FamilyCode(std::string_view familyText) { return familyText.substr(0, kFamilyCodeLength); }

std::string_view GroupCode(std::string_view groupText) { return groupText.substr(0, kGroupCodeLength); }

std::string_view FamilyName(std::string_view familyText) { return From(familyText, kFamilyCodeLength + 1); }

std::string_view GroupName(std::string_view groupText) { return From(groupText, kGroupCodeLength + 1); }

// For group text "010203 Tornillos" and code "T45" this gives "010203 T45".
std::string ProductPageName(std::string_view groupText, std::string_view productCode) {
  return std::string(groupText.substr(0, kPageNamePrefixLength)) + std::string(productCode);
}

// For "010203 ..." this is "1"; empty for a text under two characters.
std::string_view TopFrameKey(std::string_view groupText) {
  return groupText.size() > kTopFrameKeyPosition ? groupText.substr(kTopFrameKeyPosition, 1) : std::string_view();
}

bool HasPhoto(std::string_view photoFlag) { return photoFlag == "Si" || photoFlag == "SI"; }

// A non-empty offer wins, and its dots go: "1.250" becomes "1250".
std::string BasketPrice(std::string_view listPrice, std::string_view offerPrice) {
  return RemoveCharacters(offerPrice.empty() ? listPrice : offerPrice, ".");
}

std::string FrameLinkTarget(std::string_view pageName, std::string_view topFrameKey) {
  return "javascript:top.Dcha.Centro.location='../Ostrel/" + EscapeJavaScriptLink(pageName) +
         ".htm';javascript:top.Dcha.Arriba.location='../arriba" + EscapeJavaScriptLink(topFrameKey) + ".htm'";
}
