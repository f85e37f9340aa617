#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "front/monitor/look.h"
#include "front/picture/console_font.h"
#include "platform/simulated/simulated_pc.h"

// The text screen as the machine's monitor shows it, drawn as a VGA draws text: 80 x 25
// cells of 9 x 16 pixels, 720 x 400 in all.
namespace orv::picture {

constexpr int CELL_WIDTH = 9;
constexpr int CELL_HEIGHT = 16;
constexpr int PICTURE_WIDTH = simulated::SCREEN_COLUMNS * CELL_WIDTH;
constexpr int PICTURE_HEIGHT = simulated::SCREEN_ROWS * CELL_HEIGHT;

// The picture of a screen: its pixels row by row from the top left, each a shade of the
// monitor (0 to 15, look.h), and the colour each shade shows.
struct ScreenPicture {
  std::array<monitor::Rgb, 16> palette;
  std::vector<std::uint8_t> shades;

  monitor::Rgb at(int x, int y) const {
    return palette[shades[static_cast<std::size_t>(y * PICTURE_WIDTH + x)]];
  }
};

// A glyph is found through the font's Unicode table from its code page 437 character; one
// the font lacks is drawn as a box. The ninth column of a cell is its background, except
// for the line-drawing glyphs C0h to DFh, whose eighth column it repeats so that lines
// join. An underline is the cell's fifteenth pixel row.
ScreenPicture draw_screen(const simulated::Screen& screen, const ConsoleFont& font,
                          MonitorKind monitor_kind);

// The picture as a PNG file's bytes, a palette image of its shades, or "" when libpng fails.
std::string encode_png(const ScreenPicture& picture);

}  // namespace orv::picture
