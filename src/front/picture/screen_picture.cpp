#include "front/picture/screen_picture.h"

#include <cstring>

#include "front/terminal/cp437.h"

namespace orv::picture {

namespace {

constexpr std::uint8_t FIRST_LINE_GLYPH = 0xC0;
constexpr std::uint8_t LAST_LINE_GLYPH = 0xDF;

// A box for a glyph the font lacks, so that it is seen, never silently blank: its outline
// from the third row to the third from the bottom.
GlyphRows missing_glyph(int height) {
  GlyphRows box = {};
  for (int y = 2; y <= height - 4; ++y) box[static_cast<std::size_t>(y)] = 0x42;
  box[2] = 0x7E;
  box[static_cast<std::size_t>(height - 4)] = 0x7E;
  return box;
}

// The rows of each code page 437 byte's glyph in this font.
std::array<GlyphRows, 256> glyphs_by_byte(const ConsoleFont& font) {
  const GlyphRows missing = missing_glyph(font.height);
  std::array<GlyphRows, 256> glyphs;
  for (int byte = 0; byte < 256; ++byte) {
    std::size_t at = 0;
    const GlyphRows* found =
        find_glyph(font, next_utf8(terminal::cp437_to_utf8(static_cast<std::uint8_t>(byte)), at));
    glyphs[static_cast<std::size_t>(byte)] = found != nullptr ? *found : missing;
  }
  return glyphs;
}

// The cell's scan lines, each once: the drawing's lines are repeated when all are drawn.
void draw_cell(ScreenPicture& picture, const CellGeometry& cells, int row, int column,
               const GlyphRows& glyph, bool line_glyph, const monitor::CellLook& look) {
  const int underline_row = cells.height - 2;
  for (int y = 0; y < cells.height; ++y) {
    const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
    std::uint8_t* line = &picture.shades[static_cast<std::size_t>(
        (((row - 1) * cells.height + y) * cells.line_repeat) * picture.width +
        (column - 1) * cells.width)];
    const bool underlined = look.underline && y == underline_row;
    for (int x = 0; x < GLYPH_WIDTH; ++x) {
      line[x] = underlined || (bits & (0x80 >> x)) != 0 ? look.foreground : look.background;
    }
    if (cells.width > GLYPH_WIDTH) {
      line[GLYPH_WIDTH] =
          underlined || (line_glyph && (bits & 0x01) != 0) ? look.foreground : look.background;
    }
  }
}

}  // namespace

CellGeometry cell_geometry(Adapter adapter, std::uint8_t video_mode) {
  constexpr CellGeometry MONOCHROME{9, 14, 1};
  constexpr CellGeometry TWO_HUNDRED_LINES{8, 8, 2};
  switch (adapter) {
    case ADAPTER_MDA:
      return MONOCHROME;
    case ADAPTER_CGA:
      return TWO_HUNDRED_LINES;
    case ADAPTER_EGA:
      return video_mode == PC_MONOCHROME_TEXT_MODE ? MONOCHROME : TWO_HUNDRED_LINES;
    case ADAPTER_EGA_ECD:
      return CellGeometry{8, 14, 1};
    case ADAPTER_MCGA:
      return CellGeometry{8, 16, 1};
    case ADAPTER_VGA:
      break;
  }
  return CellGeometry{9, 16, 1};
}

ScreenPicture draw_screen(const simulated::Screen& screen, Adapter adapter, const ConsoleFont& font,
                          MonitorKind monitor_kind) {
  const CellGeometry cells = cell_geometry(adapter, screen.mode);
  const std::array<GlyphRows, 256> glyphs = glyphs_by_byte(font);
  const monitor::Monitor monitor = monitor::monitor_for(screen.mode, monitor_kind);
  ScreenPicture picture;
  picture.width = cells.picture_width();
  picture.height = cells.picture_height();
  for (std::size_t shade = 0; shade < picture.palette.size(); ++shade) {
    picture.palette[shade] = monitor::shade_colour(static_cast<std::uint8_t>(shade), monitor);
  }
  picture.shades.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= simulated::SCREEN_COLUMNS; ++column) {
      const simulated::Cell& cell = screen.at(row, column);
      const bool line_glyph = cell.glyph >= FIRST_LINE_GLYPH && cell.glyph <= LAST_LINE_GLYPH;
      draw_cell(picture, cells, row, column, glyphs[cell.glyph], line_glyph,
                monitor::look_of(cell.attribute, monitor));
    }
  }
  const auto line_bytes = static_cast<std::size_t>(picture.width);
  for (int line = 0; line < picture.height; line += cells.line_repeat) {
    std::uint8_t* drawn = &picture.shades[static_cast<std::size_t>(line) * line_bytes];
    for (int repeat = 1; repeat < cells.line_repeat; ++repeat) {
      std::memcpy(drawn + static_cast<std::size_t>(repeat) * line_bytes, drawn, line_bytes);
    }
  }
  return picture;
}

}  // namespace orv::picture
