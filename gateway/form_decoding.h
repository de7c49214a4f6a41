#pragma once
// Decoding of urlencoded form data into FormEntries. Malformed data is never
// an error: every byte sequence decodes to some list of entries. The only
// failures are running out of memory and a POST body that cannot be read as
// announced.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum DecodeResult : int {
  DecodeOk = 0,
  DecodeNoMemory = 1,
  DecodeBodyCutShort = 2,    // the input ended before contentLength bytes arrived
  DecodeNegativeLength = 3,  // a POST body announced with a negative contentLength
};

// Value of a hexadecimal digit byte ('0'-'9', 'A'-'F', 'a'-'f'); 0 for every
// other byte.
extern const std::array<std::uint8_t, 256> HexDigitValue;

// Decodes one name or value: '+' gives a space, '%' and the two bytes after it
// give one byte (a non-digit counts as 0, an escape cut short by the end gives
// nothing). The text ends at the first zero byte it decodes. nullopt when
// memory ran out.
std::optional<std::string> UnescapeFormText(std::string_view source);

// Appends an entry for every "name=value" pair of `data`, which is read only
// within its bounds. DecodeOk or DecodeNoMemory; entries appended before a
// failure stay in the list.
DecodeResult ParseFormData(std::string_view data);

// ParseFormData over the first contentLength bytes of the query string.
DecodeResult DecodeQueryString();

// Reads contentLength bytes of body as the web server sent them and decodes
// what the RequestStream delivers of them (line ends translated, nothing from
// a byte 26 on). Any DecodeResult.
DecodeResult ReadFormBody();
