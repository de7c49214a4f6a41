#include "catalogue_import/text_encoding.h"

#include <array>
#include <cstdio>

#include "text/equals_ignore_case.h"

namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; 0 where it has none.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string Hex(unsigned value, int digits) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%0*X", digits, value);
  return text.data();
}

std::string CodePoint(char32_t character) { return "U+" + Hex(static_cast<unsigned>(character), 4); }

std::string Byte(unsigned char byte) { return "0x" + Hex(byte, 2); }

// A character a Western export writes in several bytes of UTF-8: one of
// Latin-1's beyond ASCII (but its control characters) or one of Windows-1252's.
bool IsWestern(char32_t character) {
  if (character >= 0xA0 && character <= 0xFF) return true;
  for (const char32_t high : kWindows1252High) {
    if (high != 0 && high == character) return true;
  }
  return false;
}

// The length of the UTF-8 sequence a lead byte starts, or 0 when it starts none.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The well-formed UTF-8 character at `at` of `bytes`, which holds at least its
// whole sequence: its length and its code point; length 0 when the bytes
// there are no character (a stray continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF).
std::size_t DecodeUtf8(std::string_view bytes, std::size_t at, char32_t& character) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  const std::size_t length = Utf8Length(lead);
  if (length == 0 || at + length > bytes.size()) return 0;
  if (length == 1) {
    character = lead;
    return 1;
  }
  character = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    character = (character << 6) | (next & 0x3F);
  }
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (character < kSmallest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool IsControl(char32_t character) {
  return (character < 0x20 && character != '\t') || (character >= 0x7F && character <= 0x9F);
}

std::string Column(std::size_t column) { return " at column " + std::to_string(column); }

// What a character Latin-1 cannot hold is and what to do with it.
std::string NotLatin1(char32_t character, const std::string& where) {
  return "the character " + CodePoint(character) + where +
         " has no Latin-1 form; replace it, or in a text value write it as the entity &#" +
         std::to_string(static_cast<unsigned>(character)) + ";";
}

}  // namespace

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  if (EqualsIgnoreCase(name, "latin1")) return TextEncoding::Latin1;
  if (EqualsIgnoreCase(name, "utf-8")) return TextEncoding::Utf8;
  if (EqualsIgnoreCase(name, "windows-1252")) return TextEncoding::Windows1252;
  return std::nullopt;
}

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Windows1252:
      return "Windows-1252";
    case TextEncoding::Latin1:
      break;
  }
  return "Latin-1";
}

TextEncoding GuessEncoding(std::istream& in) {
  std::streambuf& file = *in.rdbuf();
  std::array<char, 64 * 1024> block{};
  std::string bytes;  // a block, after the bytes of a sequence the last one cut
  bool first = true;
  bool wellFormed = true;
  bool western = false;
  bool highControlBytes = false;  // 0x80 to 0x9F
  while (true) {
    const std::streamsize count = file.sgetn(block.data(), static_cast<std::streamsize>(block.size()));
    if (count <= 0) break;
    bytes.append(block.data(), static_cast<std::size_t>(count));
    if (first && bytes.size() >= kUtf8ByteOrderMark.size()) {
      if (bytes.starts_with(kUtf8ByteOrderMark)) return TextEncoding::Utf8;
      first = false;
    }
    std::size_t at = 0;
    while (at < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[at]);
      if (byte >= 0x80 && byte <= 0x9F) highControlBytes = true;
      if (!wellFormed || byte < 0x80) {
        ++at;
        continue;
      }
      const std::size_t length = Utf8Length(byte);
      if (length != 0 && at + length > bytes.size()) break;  // the rest comes with the next block
      char32_t character = 0;
      if (DecodeUtf8(bytes, at, character) == 0) {
        wellFormed = false;
        continue;  // the byte is looked at again, for the Windows-1252 rule
      }
      western = western || IsWestern(character);
      for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (next >= 0x80 && next <= 0x9F) highControlBytes = true;
      }
      at += length;
    }
    bytes.erase(0, at);
  }
  if (!bytes.empty()) wellFormed = false;  // the file ends inside a sequence
  if (wellFormed && western) return TextEncoding::Utf8;
  return highControlBytes ? TextEncoding::Windows1252 : TextEncoding::Latin1;
}

bool LineToLatin1(std::string_view line, TextEncoding encoding, std::string& latin1, std::string& problem) {
  latin1.clear();
  std::size_t column = 0;
  for (std::size_t at = 0; at < line.size();) {
    ++column;
    const auto byte = static_cast<unsigned char>(line[at]);
    char32_t character = byte;
    std::size_t length = 1;
    if (encoding == TextEncoding::Utf8) {
      length = DecodeUtf8(line, at, character);
      if (length == 0) {
        problem = "byte " + Byte(byte) + Column(column) + " is not UTF-8, which the file is read as";
        return false;
      }
    } else if (encoding == TextEncoding::Windows1252 && byte >= 0x80 && byte <= 0x9F) {
      character = kWindows1252High[byte - 0x80];
      if (character == 0) {
        problem = "byte " + Byte(byte) + Column(column) + " is no Windows-1252 character";
        return false;
      }
      problem = NotLatin1(character, " (Windows-1252 byte " + Byte(byte) + ")" + Column(column));
      return false;
    } else if (encoding == TextEncoding::Latin1 && byte >= 0x80 && byte <= 0x9F) {
      problem = "byte " + Byte(byte) + Column(column) +
                " is no Latin-1 character (Windows-1252 quotes, dashes or the euro sign?); --encoding windows-1252 "
                "reads the file as Windows-1252";
      return false;
    }
    if (character > 0xFF) {
      problem = NotLatin1(character, Column(column));
      return false;
    }
    if (IsControl(character)) {
      problem = (character < 0x80 ? "control byte " + Byte(static_cast<unsigned char>(character))
                                  : "control character " + CodePoint(character)) +
                Column(column);
      return false;
    }
    latin1 += static_cast<char>(character);
    at += length;
  }
  return true;
}
