// GIF89a writing for Picture. The pixel data uses the simplest valid LZW
// stream: every pixel is sent as its own literal code, and a clear code
// follows before the decoder's table would grow past the code width, so the
// width never changes. Larger than real compression, but the shop's pictures
// are a few thousand pixels.
#include <algorithm>

#include "demo/tools/picture.h"

namespace {

void AppendWord(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Packs codes of a fixed width, least significant bit first.
class CodeWriter {
 public:
  explicit CodeWriter(int width) : m_width(width) {}
  void Put(unsigned code) {
    m_bits |= code << m_count;
    m_count += m_width;
    while (m_count >= 8) {
      m_bytes += static_cast<char>(m_bits & 0xFF);
      m_bits >>= 8;
      m_count -= 8;
    }
  }
  std::string Finish() {
    if (m_count > 0) m_bytes += static_cast<char>(m_bits & 0xFF);
    return m_bytes;
  }

 private:
  int m_width;
  unsigned m_bits = 0;
  int m_count = 0;
  std::string m_bytes;
};

}  // namespace

std::string Picture::Gif(int transparent) const {
  int tableBits = 1;
  while ((1u << tableBits) < m_palette.size()) ++tableBits;
  const int minimumCodeSize = std::max(2, tableBits);

  std::string out = "GIF89a";
  AppendWord(out, m_width);
  AppendWord(out, m_height);
  out += static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1));  // global table, its size
  out += '\0';                                                                // background colour
  out += '\0';                                                                // pixel aspect
  for (std::size_t i = 0; i < (1u << tableBits); ++i) {
    const Rgb colour = i < m_palette.size() ? m_palette[i] : Rgb{};
    out += static_cast<char>(colour.r);
    out += static_cast<char>(colour.g);
    out += static_cast<char>(colour.b);
  }
  if (transparent >= 0) {
    out += "\x21\xF9\x04\x01";  // graphic control: a transparent colour
    AppendWord(out, 0);         // no delay
    out += static_cast<char>(transparent);
    out += '\0';
  }
  out += '\x2C';  // image descriptor: the whole screen, no local table
  AppendWord(out, 0);
  AppendWord(out, 0);
  AppendWord(out, m_width);
  AppendWord(out, m_height);
  out += '\0';

  const unsigned clearCode = 1u << minimumCodeSize;
  const unsigned literalsPerRun = clearCode - 2;
  CodeWriter codes(minimumCodeSize + 1);
  unsigned run = 0;
  codes.Put(clearCode);
  for (const std::uint8_t pixel : m_pixels) {
    if (run == literalsPerRun) {
      codes.Put(clearCode);
      run = 0;
    }
    codes.Put(pixel);
    ++run;
  }
  codes.Put(clearCode + 1);  // end of information
  const std::string data = codes.Finish();

  out += static_cast<char>(minimumCodeSize);
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, data.size() - at);
    out += static_cast<char>(length);
    out.append(data, at, length);
  }
  out += '\0';    // end of the data blocks
  out += '\x3B';  // trailer
  return out;
}
