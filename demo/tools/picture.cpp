/*
 * Paletted drawing: the constructor fixes the palette size and starts every pixel at index 0, and
 * FillRect, FillDisc and Draw all draw through Set, which drops points outside the picture and
 * colours outside the palette.
 */
#include "demo/tools/picture.h"

#include <algorithm>

Picture::Picture(int width, int height, std::vector<Rgb> palette)
    : m_width(width),
      m_height(height),
      m_palette(std::move(palette)),
      m_pixels(static_cast<std::size_t>(width * height), 0) {
  // A palette of 0 or 1 colours is padded with black up to 2, and one over 256 is cut, so every
  // index fits in a byte.
  m_palette.resize(std::clamp<std::size_t>(m_palette.size(), 2, 256));
}

void Picture::Set(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height || colour >= m_palette.size()) return;
  m_pixels[static_cast<std::size_t>(y * m_width + x)] = colour;
}

void Picture::FillRect(int x, int y, int width, int height, std::uint8_t colour) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) Set(column, row, colour);
  }
}

void Picture::FillDisc(int centreX, int centreY, int radius, std::uint8_t colour) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // The extra radius rounds the edge outwards: for radius 2 the limit is 6, so (2,1) at 5 is
      // filled and (2,2) at 8 is not; radius 0 fills only the centre.
      if (dx * dx + dy * dy <= radius * radius + radius) Set(centreX + dx, centreY + dy, colour);
    }
  }
}

void Picture::Draw(int x, int y, const std::vector<std::string_view>& rows, std::string_view keys,
                   const std::vector<std::uint8_t>& colours) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      // When a character appears more than once in keys, its first position picks the colour.
      const std::size_t key = keys.find(rows[row][column]);
      if (key != std::string_view::npos && key < colours.size()) {
        Set(x + static_cast<int>(column), y + static_cast<int>(row), colours[key]);
      }
    }
  }
}
