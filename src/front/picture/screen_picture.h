#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "front/monitor/look.h"
#include "front/picture/console_font.h"
#include "machine/answers.h"
#include "platform/simulated/simulated_pc.h"

// The text screen as the machine's monitor shows it, drawn in the adapter's own cells.
namespace orv::picture {

// The cells an adapter draws 80 x 25 text in: a glyph of the font's eight columns, and a
// ninth where the adapter adds one; its rows; and how many times the picture shows each
// scan line, so that a 200-line display keeps its monitor's aspect.
struct CellGeometry {
  int width = 9;
  int height = 16;
  int line_repeat = 1;
  int picture_width() const { return simulated::SCREEN_COLUMNS * width; }
  int picture_height() const { return simulated::SCREEN_ROWS * height * line_repeat; }
  friend bool operator==(const CellGeometry&, const CellGeometry&) = default;
};

// The monochrome adapter (and the Hercules card) draws 9 x 14 cells, 720 x 350; the CGA
// (and the PCjr's and Tandy's video) 8 x 8, 640 x 200, shown at 640 x 400; the EGA 8 x 14
// on its enhanced colour display, 640 x 350, 8 x 8 like the CGA on the 200-line colour
// displays, and 9 x 14 like the monochrome adapter in mode 7 on a monochrome one; the MCGA
// 8 x 16, 640 x 400; the VGA 9 x 16, 720 x 400, in every text mode.
CellGeometry cell_geometry(Adapter adapter, std::uint8_t video_mode);

// The picture of a screen: its pixels row by row from the top left, each a shade of the
// monitor (0 to 15, look.h), and the colour each shade shows.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::array<monitor::Rgb, 16> palette;
  std::vector<std::uint8_t> shades;

  monitor::Rgb at(int x, int y) const {
    return palette[shades[static_cast<std::size_t>(y * width + x)]];
  }
};

// Draws the screen in the cells of the adapter in the screen's mode, with a font of their
// height (cell_geometry). A glyph is found through the font's Unicode table from its code
// page 437 character; one the font lacks is drawn as a box. A ninth column is the cell's
// background, except for the line-drawing glyphs C0h to DFh, whose eighth column it
// repeats so that lines join. An underline is the cell's second row from the bottom: scan
// line 12 of the monochrome adapter's 14, 14 of the VGA's 16.
ScreenPicture draw_screen(const simulated::Screen& screen, Adapter adapter, const ConsoleFont& font,
                          MonitorKind monitor_kind);

// The picture as a PNG file's bytes, a palette image of its shades; running out of memory
// throws std::bad_alloc.
std::string encode_png(const ScreenPicture& picture);

}  // namespace orv::picture
