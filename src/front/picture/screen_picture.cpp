#include "front/picture/screen_picture.h"

#include "front/terminal/cp437.h"

namespace orv::picture {

namespace {

constexpr int UNDERLINE_ROW = 14;
constexpr std::uint8_t FIRST_LINE_GLYPH = 0xC0;
constexpr std::uint8_t LAST_LINE_GLYPH = 0xDF;

// A box for a glyph the font lacks, so that it is seen, never silently blank.
constexpr GlyphRows MISSING_GLYPH = {0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42,
                                     0x42, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00, 0x00};

// The rows of each code page 437 byte's glyph in this font.
std::array<GlyphRows, 256> glyphs_by_byte(const ConsoleFont& font) {
  std::array<GlyphRows, 256> glyphs;
  for (int byte = 0; byte < 256; ++byte) {
    std::size_t at = 0;
    const GlyphRows* found =
        find_glyph(font, next_utf8(terminal::cp437_to_utf8(static_cast<std::uint8_t>(byte)), at));
    glyphs[static_cast<std::size_t>(byte)] = found != nullptr ? *found : MISSING_GLYPH;
  }
  return glyphs;
}

void draw_cell(std::vector<std::uint8_t>& shades, int row, int column, const GlyphRows& glyph,
               bool line_glyph, const monitor::CellLook& look) {
  for (int y = 0; y < CELL_HEIGHT; ++y) {
    const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
    std::uint8_t* line = &shades[static_cast<std::size_t>(
        ((row - 1) * CELL_HEIGHT + y) * PICTURE_WIDTH + (column - 1) * CELL_WIDTH)];
    const bool underlined = look.underline && y == UNDERLINE_ROW;
    for (int x = 0; x < GLYPH_WIDTH; ++x) {
      line[x] = underlined || (bits & (0x80 >> x)) != 0 ? look.foreground : look.background;
    }
    line[GLYPH_WIDTH] =
        underlined || (line_glyph && (bits & 0x01) != 0) ? look.foreground : look.background;
  }
}

}  // namespace

ScreenPicture draw_screen(const simulated::Screen& screen, const ConsoleFont& font,
                          MonitorKind monitor_kind) {
  const std::array<GlyphRows, 256> glyphs = glyphs_by_byte(font);
  const monitor::Monitor monitor = monitor::monitor_for(screen.mode, monitor_kind);
  ScreenPicture picture;
  for (std::size_t shade = 0; shade < picture.palette.size(); ++shade) {
    picture.palette[shade] = monitor::shade_colour(static_cast<std::uint8_t>(shade), monitor);
  }
  picture.shades.resize(static_cast<std::size_t>(PICTURE_WIDTH * PICTURE_HEIGHT));
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= simulated::SCREEN_COLUMNS; ++column) {
      const simulated::Cell& cell = screen.at(row, column);
      const bool line_glyph = cell.glyph >= FIRST_LINE_GLYPH && cell.glyph <= LAST_LINE_GLYPH;
      draw_cell(picture.shades, row, column, glyphs[cell.glyph], line_glyph,
                monitor::look_of(cell.attribute, monitor));
    }
  }
  return picture;
}

}  // namespace orv::picture
