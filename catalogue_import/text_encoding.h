#pragma once
// The encodings a shop's spreadsheet exports its CSV files in, and their
// conversion to Latin-1 (ISO-8859-1), the encoding the catalogue is stored
// and the pages are written in.
//
// The guess reads the whole file, never one pair of bytes:
//   - a UTF-8 byte order mark at its start: UTF-8;
//   - well-formed UTF-8 throughout, holding at least one character that a
//     Western export writes in several bytes (one of Latin-1's, U+00A0 to
//     U+00FF, or one of Windows-1252's quotes, dashes and signs such as €):
//     UTF-8. A Latin-1 file is well-formed UTF-8 only by accident, when each
//     of its letters beyond ASCII is a capital such as Ñ followed by a sign
//     such as º (bytes D1 BA); those pairs decode to characters of other
//     alphabets (here U+047A), so such a file stays Latin-1;
//   - otherwise a byte from 0x80 to 0x9F, which Latin-1 text never holds and
//     Windows-1252 uses for its quotes, dashes and the euro sign: Windows-1252;
//   - otherwise Latin-1 (ASCII included).
// A file that is UTF-8 but holds only characters of other alphabets is taken
// for Latin-1 or Windows-1252; --encoding utf-8 reads it as what it is.
#include <istream>
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { Latin1, Utf8, Windows1252 };

// The encoding an option names: "latin1", "utf-8" or "windows-1252", in any
// letter case; nothing for another name.
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// The encoding's name in messages: "Latin-1", "UTF-8", "Windows-1252".
std::string_view EncodingName(TextEncoding encoding);

// The encoding of the file `in` holds, by the rule above; reads it to its end
// in blocks, so memory stays the size of a block.
TextEncoding GuessEncoding(std::istream& in);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// One line of a file in `encoding` (without its line end or a byte order
// mark), converted to Latin-1 into `latin1`. False, with `problem` saying what
// and at which column (characters counted from 1), at the first character
// that is no Latin-1 text: one Latin-1 cannot hold, a byte sequence that is
// no character of the encoding, or a control character (a tab passes: it may
// separate the values).
bool LineToLatin1(std::string_view line, TextEncoding encoding, std::string& latin1, std::string& problem);
