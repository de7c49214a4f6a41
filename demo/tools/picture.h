#pragma once
// A small paletted picture for the shop's images, drawn with rectangles,
// discs and a 5x7 pixel font, and saved as a GIF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

class Picture {
 public:
  // Every pixel starts as colour 0 of `palette` (at most 256 colours).
  Picture(int width, int height, std::vector<Rgb> palette);

  // Drawing clips at the edges.
  void Set(int x, int y, std::uint8_t colour);
  void FillRect(int x, int y, int width, int height, std::uint8_t colour);
  void FillDisc(int centreX, int centreY, int radius, std::uint8_t colour);
  // A drawing as rows of characters: a character found in `keys` sets its
  // pixel to the colour at the same position of `colours`; any other
  // character ('.') leaves the pixel as it is.
  void Draw(int x, int y, const std::vector<std::string_view>& rows, std::string_view keys,
            const std::vector<std::uint8_t>& colours);
  // Text in the 5x7 font, upper-case letters, digits and a little
  // punctuation (other characters show as blanks), `scale` pixels per dot.
  void Text(int x, int y, std::string_view text, std::uint8_t colour, int scale = 1);
  static int TextWidth(std::string_view text, int scale = 1);

  // The picture as a GIF89a file; `transparent` is a colour index, or -1.
  std::string Gif(int transparent = -1) const;

 private:
  int m_width;
  int m_height;
  std::vector<Rgb> m_palette;
  std::vector<std::uint8_t> m_pixels;
};
