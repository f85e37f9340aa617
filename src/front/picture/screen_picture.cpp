#include "front/picture/screen_picture.h"

#include <png.h>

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

void draw_cell(std::vector<monitor::Rgb>& pixels, int row, int column, const GlyphRows& glyph,
               bool line_glyph, const monitor::CellLook& look, const monitor::Monitor& monitor) {
  const monitor::Rgb foreground = monitor::shade_colour(look.foreground, monitor);
  const monitor::Rgb background = monitor::shade_colour(look.background, monitor);
  for (int y = 0; y < CELL_HEIGHT; ++y) {
    const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
    monitor::Rgb* line = &pixels[static_cast<std::size_t>(
        ((row - 1) * CELL_HEIGHT + y) * PICTURE_WIDTH + (column - 1) * CELL_WIDTH)];
    const bool underlined = look.underline && y == UNDERLINE_ROW;
    for (int x = 0; x < GLYPH_WIDTH; ++x) {
      line[x] = underlined || (bits & (0x80 >> x)) != 0 ? foreground : background;
    }
    line[GLYPH_WIDTH] = underlined || (line_glyph && (bits & 0x01) != 0) ? foreground : background;
  }
}

}  // namespace

std::vector<monitor::Rgb> draw_screen(const simulated::Screen& screen, const ConsoleFont& font,
                                      monitor::Phosphor phosphor) {
  const std::array<GlyphRows, 256> glyphs = glyphs_by_byte(font);
  const monitor::Monitor monitor = monitor::monitor_for(screen.mode, phosphor);
  std::vector<monitor::Rgb> pixels(static_cast<std::size_t>(PICTURE_WIDTH * PICTURE_HEIGHT));
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= simulated::SCREEN_COLUMNS; ++column) {
      const simulated::Cell& cell = screen.at(row, column);
      const bool line_glyph = cell.glyph >= FIRST_LINE_GLYPH && cell.glyph <= LAST_LINE_GLYPH;
      draw_cell(pixels, row, column, glyphs[cell.glyph], line_glyph,
                monitor::look_of(cell.attribute, monitor), monitor);
    }
  }
  return pixels;
}

std::string encode_png(const std::vector<monitor::Rgb>& pixels, int width, int height) {
  static_assert(sizeof(monitor::Rgb) == 3, "pixels are handed to libpng as packed RGB bytes");
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return "";
  }
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return "";
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace orv::picture
