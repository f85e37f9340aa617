/*
 * Turns a code page 437 byte into something a terminal can show, by table lookup alone. One table
 * gives each byte's glyph as UTF-8 and a parallel one gives a single ASCII character in its place;
 * the byte itself is the index into both, so their order is the mapping. A third table is derived
 * from the first at compile time, so a glyph changed there changes in both UTF-8 functions.
 * Nothing is written at run time, and the calls can come in any order. The encoder picks the UTF-8
 * or the ASCII path by the locale.
 */
#include "front/terminal/cp437.h"

#include <array>
#include <cstring>

using namespace std::string_view_literals;

namespace orv::terminal {

namespace {

// clang-format off
constexpr std::string_view GLYPHS[256] = {
    " "sv, "\xe2\x98\xba"sv, "\xe2\x98\xbb"sv, "\xe2\x99\xa5"sv, "\xe2\x99\xa6"sv, "\xe2\x99\xa3"sv, "\xe2\x99\xa0"sv, "\xe2\x80\xa2"sv,
    "\xe2\x97\x98"sv, "\xe2\x97\x8b"sv, "\xe2\x97\x99"sv, "\xe2\x99\x82"sv, "\xe2\x99\x80"sv, "\xe2\x99\xaa"sv, "\xe2\x99\xab"sv, "\xe2\x98\xbc"sv,
    "\xe2\x96\xba"sv, "\xe2\x97\x84"sv, "\xe2\x86\x95"sv, "\xe2\x80\xbc"sv, "\xc2\xb6"sv, "\xc2\xa7"sv, "\xe2\x96\xac"sv, "\xe2\x86\xa8"sv,
    "\xe2\x86\x91"sv, "\xe2\x86\x93"sv, "\xe2\x86\x92"sv, "\xe2\x86\x90"sv, "\xe2\x88\x9f"sv, "\xe2\x86\x94"sv, "\xe2\x96\xb2"sv, "\xe2\x96\xbc"sv,
    " "sv, "!"sv, "\""sv, "#"sv, "$"sv, "%"sv, "&"sv, "'"sv,
    "("sv, ")"sv, "*"sv, "+"sv, ","sv, "-"sv, "."sv, "/"sv,
    "0"sv, "1"sv, "2"sv, "3"sv, "4"sv, "5"sv, "6"sv, "7"sv,
    "8"sv, "9"sv, ":"sv, ";"sv, "<"sv, "="sv, ">"sv, "?"sv,
    "@"sv, "A"sv, "B"sv, "C"sv, "D"sv, "E"sv, "F"sv, "G"sv,
    "H"sv, "I"sv, "J"sv, "K"sv, "L"sv, "M"sv, "N"sv, "O"sv,
    "P"sv, "Q"sv, "R"sv, "S"sv, "T"sv, "U"sv, "V"sv, "W"sv,
    "X"sv, "Y"sv, "Z"sv, "["sv, "\\"sv, "]"sv, "^"sv, "_"sv,
    "`"sv, "a"sv, "b"sv, "c"sv, "d"sv, "e"sv, "f"sv, "g"sv,
    "h"sv, "i"sv, "j"sv, "k"sv, "l"sv, "m"sv, "n"sv, "o"sv,
    "p"sv, "q"sv, "r"sv, "s"sv, "t"sv, "u"sv, "v"sv, "w"sv,
    "x"sv, "y"sv, "z"sv, "{"sv, "|"sv, "}"sv, "~"sv, "\xe2\x8c\x82"sv,
    "\xc3\x87"sv, "\xc3\xbc"sv, "\xc3\xa9"sv, "\xc3\xa2"sv, "\xc3\xa4"sv, "\xc3\xa0"sv, "\xc3\xa5"sv, "\xc3\xa7"sv,
    "\xc3\xaa"sv, "\xc3\xab"sv, "\xc3\xa8"sv, "\xc3\xaf"sv, "\xc3\xae"sv, "\xc3\xac"sv, "\xc3\x84"sv, "\xc3\x85"sv,
    "\xc3\x89"sv, "\xc3\xa6"sv, "\xc3\x86"sv, "\xc3\xb4"sv, "\xc3\xb6"sv, "\xc3\xb2"sv, "\xc3\xbb"sv, "\xc3\xb9"sv,
    "\xc3\xbf"sv, "\xc3\x96"sv, "\xc3\x9c"sv, "\xc2\xa2"sv, "\xc2\xa3"sv, "\xc2\xa5"sv, "\xe2\x82\xa7"sv, "\xc6\x92"sv,
    "\xc3\xa1"sv, "\xc3\xad"sv, "\xc3\xb3"sv, "\xc3\xba"sv, "\xc3\xb1"sv, "\xc3\x91"sv, "\xc2\xaa"sv, "\xc2\xba"sv,
    "\xc2\xbf"sv, "\xe2\x8c\x90"sv, "\xc2\xac"sv, "\xc2\xbd"sv, "\xc2\xbc"sv, "\xc2\xa1"sv, "\xc2\xab"sv, "\xc2\xbb"sv,
    "\xe2\x96\x91"sv, "\xe2\x96\x92"sv, "\xe2\x96\x93"sv, "\xe2\x94\x82"sv, "\xe2\x94\xa4"sv, "\xe2\x95\xa1"sv, "\xe2\x95\xa2"sv, "\xe2\x95\x96"sv,
    "\xe2\x95\x95"sv, "\xe2\x95\xa3"sv, "\xe2\x95\x91"sv, "\xe2\x95\x97"sv, "\xe2\x95\x9d"sv, "\xe2\x95\x9c"sv, "\xe2\x95\x9b"sv, "\xe2\x94\x90"sv,
    "\xe2\x94\x94"sv, "\xe2\x94\xb4"sv, "\xe2\x94\xac"sv, "\xe2\x94\x9c"sv, "\xe2\x94\x80"sv, "\xe2\x94\xbc"sv, "\xe2\x95\x9e"sv, "\xe2\x95\x9f"sv,
    "\xe2\x95\x9a"sv, "\xe2\x95\x94"sv, "\xe2\x95\xa9"sv, "\xe2\x95\xa6"sv, "\xe2\x95\xa0"sv, "\xe2\x95\x90"sv, "\xe2\x95\xac"sv, "\xe2\x95\xa7"sv,
    "\xe2\x95\xa8"sv, "\xe2\x95\xa4"sv, "\xe2\x95\xa5"sv, "\xe2\x95\x99"sv, "\xe2\x95\x98"sv, "\xe2\x95\x92"sv, "\xe2\x95\x93"sv, "\xe2\x95\xab"sv,
    "\xe2\x95\xaa"sv, "\xe2\x94\x98"sv, "\xe2\x94\x8c"sv, "\xe2\x96\x88"sv, "\xe2\x96\x84"sv, "\xe2\x96\x8c"sv, "\xe2\x96\x90"sv, "\xe2\x96\x80"sv,
    "\xce\xb1"sv, "\xc3\x9f"sv, "\xce\x93"sv, "\xcf\x80"sv, "\xce\xa3"sv, "\xcf\x83"sv, "\xc2\xb5"sv, "\xcf\x84"sv,
    "\xce\xa6"sv, "\xce\x98"sv, "\xce\xa9"sv, "\xce\xb4"sv, "\xe2\x88\x9e"sv, "\xcf\x86"sv, "\xce\xb5"sv, "\xe2\x88\xa9"sv,
    "\xe2\x89\xa1"sv, "\xc2\xb1"sv, "\xe2\x89\xa5"sv, "\xe2\x89\xa4"sv, "\xe2\x8c\xa0"sv, "\xe2\x8c\xa1"sv, "\xc3\xb7"sv, "\xe2\x89\x88"sv,
    "\xc2\xb0"sv, "\xe2\x88\x99"sv, "\xc2\xb7"sv, "\xe2\x88\x9a"sv, "\xe2\x81\xbf"sv, "\xc2\xb2"sv, "\xe2\x96\xa0"sv, "\xc2\xa0"sv,
};

// Each literal holds 16 entries, so byte 0xB3 (179 = 11 * 16 + 3) is the fourth character of the
// twelfth literal, '|'. A character dropped or added would shift all that follow; the assertion
// below catches that by the total, 256 and the closing NUL, but not two entries swapped.
constexpr char ASCII[] =
    " @@*****#o#*****" "><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./" "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO" "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno" "pqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>" "###|++++++|+++++"
    "++++-++++++++=++" "+++++++++++#####"
    "aBGpSsutFTOd8fen" "=+><||/~o..vn2# ";
// clang-format on
static_assert(sizeof ASCII == 257);

// Each glyph's UTF-8 in four bytes, for a copy of fixed size.
struct PaddedGlyph {
  // Bytes past the glyph stay zero.
  char bytes[4] = {};
  // How far the output advances: 1 to 3 for the glyphs above.
  std::uint8_t length = 0;
};

constexpr auto PADDED_GLYPHS = [] {
  std::array<PaddedGlyph, 256> padded{};
  // The counter is an int because a std::uint8_t would wrap to 0 before reaching 256.
  for (int byte = 0; byte < 256; ++byte) {
    // copy() returns the number of bytes it copied, at most 4, and adds no NUL: 0x80 gives C3 87
    // and length 2.
    padded[byte].length = static_cast<std::uint8_t>(GLYPHS[byte].copy(padded[byte].bytes, 4));
  }
  return padded;
}();

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view cp437_to_utf8(std::uint8_t byte) {
  return GLYPHS[byte];
}

// For 0xB3 this stores E2 94 82 00 and returns out + 3, so the next write replaces the zero. The
// last glyph in a buffer needs the four bytes too.
char* put_cp437_utf8(std::uint8_t byte, char* out) {
  const PaddedGlyph& glyph = PADDED_GLYPHS[byte];
  // The constant size lets the compiler make this a single load and store, with no branch on the
  // glyph's length.
  std::memcpy(out, glyph.bytes, sizeof glyph.bytes);
  return out + glyph.length;
}

// Control codes come out printable as well: byte 10 gives '#', not a line feed.
char cp437_to_ascii(std::uint8_t byte) {
  return ASCII[byte];
}

}  // namespace orv::terminal
