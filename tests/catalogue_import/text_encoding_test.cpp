// The encoding of a CSV file, guessed from the whole file, and its lines
// converted to Latin-1: a table of files and the encoding they are taken for,
// a table of lines converted or refused with their column.
#include "catalogue_import/text_encoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/case_name.h"

namespace {

// A whole file and the encoding GuessEncoding must pick for it.
struct GuessCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
};
void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.name; }

class EncodingGuess : public testing::TestWithParam<GuessCase> {};

// Comparing the names rather than the enum values makes a mismatch print as readable text.
TEST_P(EncodingGuess, ReadsTheWholeFile) {
  std::istringstream in(GetParam().bytes);
  EXPECT_EQ(EncodingName(GuessEncoding(in)), EncodingName(GetParam().encoding));
}

// A block of the guess is 64 KiB: the bytes of one character can straddle two.
const std::string kBlockOfAscii(64 * 1024 - 1, 'a');

// Plain ASCII, an empty file and valid pairs that only form other alphabets stay Latin-1, as does
// a file with a UTF-8 letter but a later non-UTF-8 byte or a cut last character. The byte order
// mark gives UTF-8 even with Latin-1 bytes after it. Each Windows-1252 case holds a byte from 0x80
// to 0x9F. With 65535 'a's, "\xC3" is the last byte of the first block and "\xB3" opens the
// second.
INSTANTIATE_TEST_SUITE_P(
    Files, EncodingGuess,
    testing::Values(
        GuessCase{"Ascii", "Codigo;Nombre\n1;Gel\n", TextEncoding::Latin1},
        GuessCase{"Empty", "", TextEncoding::Latin1},
        GuessCase{"Latin1", "1;Hidrataci\xF3n;Ni\xF1os\n", TextEncoding::Latin1},
        // Capitals followed by signs form UTF-8 pairs of other alphabets.
        GuessCase{"Latin1WhoseBytesFormUtf8Pairs", "1;JARABE N\xD1\xBA 5;\xC9\xAE\n", TextEncoding::Latin1},
        GuessCase{"Latin1WithUtf8OfALetterFurtherOn", "1;Hidrataci\xC3\xB3n\n2;Ni\xF1os\n", TextEncoding::Latin1},
        GuessCase{"Utf8", "1;Hidrataci\xC3\xB3n\n", TextEncoding::Utf8},
        GuessCase{"Utf8WithPairsOfOtherAlphabetsToo", "1;Hidrataci\xC3\xB3n \xD1\xBA\n", TextEncoding::Utf8},
        GuessCase{"Utf8EuroSignOnly", "1;Gel 5 \xE2\x82\xAC\n", TextEncoding::Utf8},
        GuessCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" "Codigo;Nombre\n", TextEncoding::Utf8},
        GuessCase{"Utf8ByteOrderMarkWithLatin1After", "\xEF\xBB\xBF" "1;Ni\xF1os\n", TextEncoding::Utf8},
        GuessCase{"Utf8CharacterAcrossTwoBlocks", kBlockOfAscii + "\xC3\xB3n", TextEncoding::Utf8},
        GuessCase{"Utf8CutAtTheEnd", "1;Hidrataci\xC3\xB3n \xC3", TextEncoding::Latin1},
        GuessCase{"Windows1252Quotes", "1;\x93Sol\x94 caf\xE9\n", TextEncoding::Windows1252},
        GuessCase{"Windows1252EuroAfterUtf8LookingPair", "1;\xD1\xBA 5 \x80\n", TextEncoding::Windows1252}),
    CaseName());

// A line, its encoding, and either its Latin-1 form or the exact message that refuses it; an empty
// problem means the line must convert.
struct LineCase {
  const char* name;
  TextEncoding encoding;
  std::string line;
  std::string latin1;   // when converted
  std::string problem;  // when refused
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineConversion : public testing::TestWithParam<LineCase> {};

// Checks the Latin-1 text on success and the message on refusal, never both.
TEST_P(LineConversion, GivesLatin1OrTheFirstCharacterThatIsNone) {
  const LineCase& c = GetParam();
  std::string latin1;
  std::string problem;
  const bool converted = LineToLatin1(c.line, c.encoding, latin1, problem);
  EXPECT_EQ(converted, c.problem.empty()) << problem;
  EXPECT_EQ(converted ? latin1 : problem, converted ? c.latin1 : c.problem);
}

// In UTF-8, columns count characters, not bytes: "\xC3\xB3\xC3\xB3 " is three characters, so the
// euro sign is at 4, while in Windows-1252 each byte is one column, putting 0x80 at 6 in "caf\xE9
// ". The suggested entity is the code point in decimal, 0x1F600 giving 128512. A tab passes at
// this level, and overlong and surrogate forms are refused at their lead byte.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineConversion,
    testing::Values(
        LineCase{"Latin1AsItIs", TextEncoding::Latin1, "N\xD1\xBA 5;caf\xE9\t\xFF", "N\xD1\xBA 5;caf\xE9\t\xFF", ""},
        LineCase{"Latin1ControlByte", TextEncoding::Latin1, "ab\x01", "", "control byte 0x01 at column 3"},
        LineCase{"Utf8ToLatin1", TextEncoding::Utf8, "Hidrataci\xC3\xB3n \xC3\x91\xC2\xBA", "Hidrataci\xF3n \xD1\xBA",
                 ""},
        LineCase{"Utf8EuroSign", TextEncoding::Utf8, "\xC3\xB3\xC3\xB3 \xE2\x82\xAC", "",
                 "the character U+20AC at column 4 has no Latin-1 form; replace it, or in a text value write it as "
                 "the entity &#8364;"},
        LineCase{"Utf8OutsideTheBasicPlane", TextEncoding::Utf8, "a\xF0\x9F\x98\x80", "",
                 "the character U+1F600 at column 2 has no Latin-1 form; replace it, or in a text value write it as "
                 "the entity &#128512;"},
        LineCase{"Utf8Latin1Byte", TextEncoding::Utf8, "caf\xE9 y", "",
                 "byte 0xE9 at column 4 is not UTF-8, which the file is read as"},
        LineCase{"Utf8OverlongSlash", TextEncoding::Utf8, "a\xC0\xAF", "",
                 "byte 0xC0 at column 2 is not UTF-8, which the file is read as"},
        LineCase{"Utf8Surrogate", TextEncoding::Utf8, "\xED\xA0\x80", "",
                 "byte 0xED at column 1 is not UTF-8, which the file is read as"},
        LineCase{"Utf8ControlCharacter", TextEncoding::Utf8, "a\xC2\x85", "", "control character U+0085 at column 2"},
        LineCase{"Windows1252Letters", TextEncoding::Windows1252, "caf\xE9;\xD1\xBA", "caf\xE9;\xD1\xBA", ""},
        LineCase{"Windows1252EuroSign", TextEncoding::Windows1252, "caf\xE9 \x80", "",
                 "the character U+20AC (Windows-1252 byte 0x80) at column 6 has no Latin-1 form; replace it, or in "
                 "a text value write it as the entity &#8364;"},
        LineCase{"Windows1252Unassigned", TextEncoding::Windows1252, "\x81", "",
                 "byte 0x81 at column 1 is no Windows-1252 character"}),
    CaseName());

// These three spellings are accepted; "utf8" without its hyphen and the empty string give nullopt.
TEST(EncodingNamed, KnowsTheOptionsThreeNamesInAnyCase) {
  EXPECT_EQ(EncodingNamed("latin1"), TextEncoding::Latin1);
  EXPECT_EQ(EncodingNamed("UTF-8"), TextEncoding::Utf8);
  EXPECT_EQ(EncodingNamed("Windows-1252"), TextEncoding::Windows1252);
  EXPECT_EQ(EncodingNamed("utf8"), std::nullopt);
  EXPECT_EQ(EncodingNamed(""), std::nullopt);
}

}  // namespace
