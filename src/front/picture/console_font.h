#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "message/fault.h"

// A console font in PSF form (version 1 or 2), with its Unicode table: the glyphs a
// picture of the text screen is drawn with.
namespace orv::picture {

constexpr int GLYPH_WIDTH = 8;
constexpr int TALLEST_GLYPH = 16;

// One glyph: a row of eight pixels per byte, the leftmost in the high bit; the font's
// height of rows are used.
using GlyphRows = std::array<std::uint8_t, TALLEST_GLYPH>;

struct ConsoleFont {
  int height = TALLEST_GLYPH;
  std::vector<GlyphRows> glyphs;
  std::unordered_map<char32_t, int> glyph_of;  // a Unicode character to its glyph
};

// The font, or why the bytes are no font this picture can use.
using FontReading = OrFault<ConsoleFont>;

// The font that PSF bytes hold; it must have a Unicode table and glyphs 8 pixels wide and
// height rows tall (at most 16).
FontReading parse_console_font(std::string_view bytes, int height);

// The font in the file at path, gzip-compressed or not; running out of memory throws
// std::bad_alloc.
FontReading read_console_font(const std::string& path, int height);

// The UTF-8 character that starts at bytes[at]; at moves past it. A broken one gives 0.
char32_t next_utf8(std::string_view bytes, std::size_t& at);

// The font's glyph for a Unicode character, or nothing when it has none.
const GlyphRows* find_glyph(const ConsoleFont& font, char32_t character);

// The console font a picture is drawn with where none is named, by the height of its
// glyphs (8, 14 or 16), without the file's ending: FullGreek-VGA8, -VGA14 or -VGA16 of
// Debian's console-setup-linux. Of that package's VGA fonts these have the double-line
// frame glyphs (the Uni2 fonts show them with single-line ones) and the most of code page
// 437's: all but 6 at 16 rows, all but 11 at 8 and 14.
std::string default_font_name(int height);

}  // namespace orv::picture
