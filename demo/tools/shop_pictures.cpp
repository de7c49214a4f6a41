/*
 * Draws the shop's pictures as palette-indexed Picture objects. Each function builds a Picture
 * with a short colour list, then paints rectangles, discs, pixel rows and text by palette index;
 * index 0 is always white here. A product picture takes its fill from the section key and a darker
 * shade of it. It picks a bottle or a box outline from the product name and prints the brand and
 * code after folding them to the pixel font's characters. Centred text is placed at (width -
 * Picture::TextWidth) / 2.
 */
#include "demo/tools/shop_pictures.h"

#include <algorithm>
#include <string>

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShopBlue{0x00, 0x80, 0xAD};
constexpr Rgb kCrossGreen{0x2E, 0x9E, 0x4F};

// Any other key, including the lower-case form of a listed letter, falls back to the shop blue.
Rgb SectionColour(char key) {
  switch (key) {
    case 'M':
      return {0xC0, 0x39, 0x2B};
    case 'D':
      return {0xC8, 0x5A, 0x8E};
    case 'H':
      return {0x2A, 0x9D, 0x8F};
    case 'I':
      return {0x4F, 0x9F, 0xD8};
    case 'N':
      return {0xE6, 0x7E, 0x22};
    case 'O':
      return {0x5D, 0x6D, 0x7E};
    case 'F':
      return {0x3E, 0x8E, 0x41};
    case 'V':
      return {0x7D, 0x5B, 0xA6};
    default:
      return kShopBlue;
  }
}

// Each channel is scaled by three quarters in int arithmetic before narrowing, so 255 becomes 191
// and 0x80 becomes 0x60 without overflow.
Rgb Darker(Rgb colour) {
  return {static_cast<std::uint8_t>(colour.r * 3 / 4), static_cast<std::uint8_t>(colour.g * 3 / 4),
          static_cast<std::uint8_t>(colour.b * 3 / 4)};
}

// Latin-1 text as the pixel font can show it: upper case, accents dropped.
std::string FontText(std::string_view text) {
  // Indexed by the byte minus 0xC0, so the 64 characters cover exactly the bytes 0xC0 to 0xFF.
  static constexpr std::string_view kFolded =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsAAAAAAACEEEEIIIIDNOOOOO/OUUUUYPY";  // 0xC0 to 0xFF
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x80 to 0xBF match no branch and are dropped; digits and ASCII punctuation pass
    // unchanged.
    if (byte >= 0xC0)
      out += kFolded[byte - 0xC0];
    else if (byte >= 'a' && byte <= 'z')
      out += static_cast<char>(byte - 'a' + 'A');
    else if (byte < 0x80)
      out += c;
  }
  return out;
}

// A name that suggests a bottle rather than a box.
bool IsBottle(std::string_view name) {
  const std::string text = FontText(name);
  // Matching is by substring on the folded name, so lower-case and accented spellings count, and
  // so does a longer word holding one of these, such as ANGELES holding GEL.
  for (const std::string_view word : {"JARABE", "GEL", "CHAMPU", "COLUTORIO", "LOCION", "ACEITE", "AGUA", "LECHE",
                                      "SPRAY", "SUERO", "COLONIA", "SOLUCION", "TONICO", "BEBIDA"}) {
    if (text.find(word) != std::string::npos) return true;
  }
  return false;
}

// Two filled bars: with arm 12 and thickness 9 at (27, 20), the horizontal bar spans x 15 to 39
// and y 16 to 24, and the vertical bar spans x 23 to 31 and y 8 to 32.
void Cross(Picture& picture, int centreX, int centreY, int arm, int thickness, std::uint8_t colour) {
  picture.FillRect(centreX - arm, centreY - thickness / 2, 2 * arm + 1, thickness, colour);
  picture.FillRect(centreX - thickness / 2, centreY - arm, thickness, 2 * arm + 1, colour);
}

}  // namespace

Picture SpacerPicture() { return Picture(1, 1, {kWhite, kWhite}); }

Picture BulletPicture() {
  Picture picture(7, 7, {kWhite, kShopBlue});
  picture.FillDisc(3, 3, 3, 1);
  return picture;
}

Picture BasketPicture() {
  // The characters of "Bwo" are paired with palette indices 1, 2 and 3 in that order; index 1 is
  // the shop blue.
  Picture picture(30, 23, {kWhite, kShopBlue, {0xE4, 0xF3, 0xF8}, {0xFF, 0x99, 0x33}});
  picture.Draw(0, 0,
               {
                   "..............................", "..............................", ".BBB..........................",
                   "...B..........................", "...B..........................", "....B.BBBBBBBBBBBBBBBBBBBBBB..",
                   "....B.BwwwwwwwwwwwwwwwwwwwB...", "....BBBwBwwwBwwwBwwwBwwwBwB...", ".....BBwBwwwBwwwBwwwBwwwBwB...",
                   ".....BBwwwwwwwwwwwwwwwwwwB....", "......BwBwwwBwwwBwwwBwwwBB....", "......BwBwwwBwwwBwwwBwwwB.....",
                   "......BBBBBBBBBBBBBBBBBBB.....", ".......B......................", ".......B......................",
                   "........BBBBBBBBBBBBBBBBB.....", "..............................", ".........oo..........oo.......",
                   "........oooo........oooo......", "........oooo........oooo......", ".........oo..........oo.......",
               },
               "Bwo", {1, 2, 3});
  return picture;
}

Picture NoPhotoPicture() {
  Picture picture(55, 55, {kWhite, kCrossGreen, {0xCC, 0xCC, 0xCC}});
  // A one-pixel frame in the grey index 2 runs along all four edges of the 55x55 picture.
  picture.FillRect(0, 0, 55, 1, 2);
  picture.FillRect(0, 54, 55, 1, 2);
  picture.FillRect(0, 0, 1, 55, 2);
  picture.FillRect(54, 0, 1, 55, 2);
  Cross(picture, 27, 20, 12, 9, 1);
  // The cross above ends at row 32, so the word drawn from row 40 stays clear of it.
  picture.Text((55 - Picture::TextWidth("TORVANE")) / 2, 40, "TORVANE", 1);
  return picture;
}

Picture LogoPicture() {
  Picture picture(170, 44, {kWhite, kCrossGreen, kShopBlue});
  // Centred at (21, 21) with arm 17, the cross fills x and y 4 to 38, and the text starts to its
  // right at x 48.
  Cross(picture, 21, 21, 17, 12, 1);
  picture.Text(48, 6, "TORVANE", 2, 2);
  picture.Text(49, 28, "FARMACIA EN CASA", 1);
  return picture;
}

Picture ProductPicture(const Product& product, char sectionKey) {
  const Rgb colour = SectionColour(sectionKey);
  // Index 1 is the section colour, 2 its darker shade, 3 dark grey for the code and 4 light grey
  // for the box's shadow; 0 is white for the brand and the label.
  Picture picture(55, 55, {kWhite, colour, Darker(colour), {0x33, 0x33, 0x33}, {0xDD, 0xDD, 0xDD}});
  if (IsBottle(product.Nombre)) {
    // Bottle: a darker cap over a narrower neck, then a body from row 11 to row 52, topped by a
    // row at 10 that is two pixels narrower on each side.
    picture.FillRect(21, 2, 13, 6, 2);  // cap
    picture.FillRect(23, 8, 9, 3, 1);   // neck
    picture.FillRect(9, 11, 37, 42, 1);
    picture.FillRect(11, 10, 33, 1, 1);
  } else {
    // Box: a body at (6, 5) of 43x46 whose top six rows are darkened as the lid, with a shadow
    // strip to its right at x 49 to 51.
    picture.FillRect(6, 5, 43, 46, 1);
    picture.FillRect(6, 5, 43, 6, 2);   // lid
    picture.FillRect(49, 8, 3, 43, 4);  // shadow
  }
  std::string brand = FontText(product.Marca);
  // Spaces and apostrophes go before the six-character cut, so more of the brand's letters fit.
  std::erase_if(brand, [](char c) { return c == ' ' || c == '\''; });
  if (brand.size() > 6) brand.resize(6);
  picture.Text((55 - Picture::TextWidth(brand)) / 2, 16, brand, 0);
  std::string code = FontText(product.Codigo);
  if (code.size() > 8) code.resize(8);
  // The white label is at least 37 pixels wide and otherwise the code's width plus 2 pixels on
  // each side; a code 40 pixels wide gets a 44-pixel label starting at x 5, 11 rows tall from row
  // 30.
  const int labelWidth = std::max(37, Picture::TextWidth(code) + 4);
  picture.FillRect((55 - labelWidth) / 2, 30, labelWidth, 11, 0);
  picture.Text((55 - Picture::TextWidth(code)) / 2, 32, code, 3);
  return picture;
}
