#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A console font in PSF form (version 1 or 2), with its Unicode table: the glyphs a
// picture of the text screen is drawn with.
namespace orv::picture {

constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;

// One glyph: a row of eight pixels per byte, the leftmost in the high bit.
using GlyphRows = std::array<std::uint8_t, GLYPH_HEIGHT>;

struct ConsoleFont {
  std::vector<GlyphRows> glyphs;
  std::unordered_map<char32_t, int> glyph_of;  // a Unicode character to its glyph
};

struct FontReading {
  ConsoleFont font;
  std::string fault;  // why the bytes are no font this picture can use; empty when they are
};

// The font that PSF bytes hold; it must have a Unicode table and 8 x 16 glyphs.
FontReading parse_console_font(std::string_view bytes);

// The font in the file at path, gzip-compressed or not.
FontReading read_console_font(const std::string& path);

// The UTF-8 character that starts at bytes[at]; at moves past it. A broken one gives 0.
char32_t next_utf8(std::string_view bytes, std::size_t& at);

// The font's glyph for a Unicode character, or nothing when it has none.
const GlyphRows* find_glyph(const ConsoleFont& font, char32_t character);

}  // namespace orv::picture
