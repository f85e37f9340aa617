#pragma once

#include <cstdint>
#include <string_view>

namespace orv::terminal {

// The Unicode glyph (as UTF-8) that code page 437 shows for a byte; byte 0 shows blank.
std::string_view cp437_to_utf8(std::uint8_t byte);

// Writes that UTF-8 at out, as four bytes whatever its length: the room for four must be
// there, and what comes next writes over the bytes past the glyph. The byte after the glyph.
char* put_cp437_utf8(std::uint8_t byte, char* out);

// The ASCII character closest to the glyph, for a locale without Unicode: line and corner
// characters become - | = +, blocks and shades #, accented letters their base letter.
char cp437_to_ascii(std::uint8_t byte);

}  // namespace orv::terminal
