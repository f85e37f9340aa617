#include "support/terminal_expectations.h"

#include <sstream>

#include "front/terminal/cp437.h"
#include "support/program_run.h"

namespace orv::testing {

bool is_default_colour(const VTermColor& colour) {
  return VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour);
}

namespace {

using simulated::Cell;
using simulated::Screen;
using terminal::DisplayStyle;

// The CGA palette as the PC shows it, colour 6 brown.
constexpr std::uint32_t CGA_RGB[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The ANSI colour that shows each CGA colour: red and blue change places.
constexpr int ANSI_OF_CGA[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// The 256-colour palette's entries nearest to the CGA colours.
constexpr int XTERM_OF_CGA[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                  240, 63, 83, 87, 203, 207, 227, 231};

// A cell as the monitor shows it: the glyph's colour and the background's as CGA colours
// (the green phosphor's normal and bright shades are CGA green and light green), whether
// the glyph can be seen, whether it is underlined, and the monochrome terminal's view.
struct ExpectedLook {
  int foreground;
  int background;
  bool glyph_shows;
  bool underline;
  bool bold;
  bool reverse;
};

// Colour text: foreground bits 0-3, background bits 4-6. Mode 7, the monochrome adapter:
// foreground 0 is reverse video on background 7 and unseen on any other; foreground 1 is
// underlined; bit 3 is bright; a lit glyph always stands on black.
ExpectedLook expected_look(std::uint8_t attribute, bool monochrome_monitor) {
  const int foreground = attribute & 15;
  const int background = (attribute >> 4) & 7;
  if (!monochrome_monitor) {
    const bool reverse = background != 0 && (foreground & 7) == 0;
    return {foreground, background, foreground != background, false, (foreground & 8) != 0,
            reverse};
  }
  if ((foreground & 7) == 0) {
    const bool reverse = background == 7;
    return {0, reverse ? 2 : 0, false, false, false, reverse};
  }
  const bool bright = (foreground & 8) != 0;
  return {bright ? 10 : 2, 0, true, (foreground & 7) == 1, bright, false};
}

std::uint32_t expected_glyph(std::uint8_t glyph, bool utf8) {
  if (!utf8) return static_cast<unsigned char>(terminal::cp437_to_ascii(glyph));
  return decode_utf8(terminal::cp437_to_utf8(glyph));
}

bool is_rgb(const VTermColor& colour, std::uint32_t rgb) {
  return VTERM_COLOR_IS_RGB(&colour) && colour.rgb.red == (rgb >> 16) &&
         colour.rgb.green == ((rgb >> 8) & 0xFF) && colour.rgb.blue == (rgb & 0xFF);
}

bool is_index(const VTermColor& colour, int index) {
  return VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx == index;
}

// What is wrong with how the terminal shows one cell of the screen, or "" when nothing.
// A blank's foreground, and bold on a glyph that cannot be seen, are not compared.
std::string cell_fault(const TerminalGrid::Cell& shown, const Cell& cell, bool monochrome_monitor,
                       DisplayStyle style, bool utf8) {
  const ExpectedLook look = expected_look(cell.attribute, monochrome_monitor);
  const bool blank = cell.glyph == ' ' || cell.glyph == 0;
  const bool glyph_seen = !blank && look.glyph_shows;
  std::ostringstream fault;
  if (shown.glyph != expected_glyph(cell.glyph, utf8) &&
      !(style == DisplayStyle::monochrome && shown.glyph == U' ' && !look.glyph_shows)) {
    fault << "glyph U+" << std::hex << shown.glyph << std::dec << " ";
  }
  if (shown.blink) fault << "blinks ";
  if (shown.underline != look.underline) fault << "underline ";
  switch (style) {
    case DisplayStyle::truecolor:
      if (glyph_seen && !is_rgb(shown.foreground, CGA_RGB[look.foreground])) fault << "foreground ";
      if (!is_rgb(shown.background, CGA_RGB[look.background])) fault << "background ";
      if (shown.bold || shown.reverse) fault << "bold/reverse ";
      break;
    case DisplayStyle::ansi256:
      if (glyph_seen && !is_index(shown.foreground, XTERM_OF_CGA[look.foreground])) {
        fault << "foreground ";
      }
      if (!is_index(shown.background, XTERM_OF_CGA[look.background])) fault << "background ";
      if (shown.bold || shown.reverse) fault << "bold/reverse ";
      break;
    case DisplayStyle::ansi16:
      if (glyph_seen && !is_index(shown.foreground, ANSI_OF_CGA[look.foreground])) {
        fault << "foreground ";
      }
      if (!is_index(shown.background, ANSI_OF_CGA[look.background])) fault << "background ";
      if (shown.bold || shown.reverse) fault << "bold/reverse ";
      break;
    default:
      if (!is_default_colour(shown.foreground) || !is_default_colour(shown.background))
        fault << "colour ";
      if (glyph_seen && shown.bold != look.bold) fault << "bold ";
      if (shown.reverse != look.reverse) fault << "reverse ";
      break;
  }
  return fault.str();
}

}  // namespace

::testing::AssertionResult shows_screen(const TerminalGrid& grid, const Screen& screen, int rows,
                                        DisplayStyle style, bool utf8) {
  std::ostringstream faults;
  const int columns = std::min(grid.columns(), 80);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = screen.at(row, column);
      const std::string fault =
          cell_fault(grid.cell(row, column), cell, screen.mode == 7, style, utf8);
      if (!fault.empty()) {
        faults << "  row " << row << " column " << column << " (glyph " << int{cell.glyph}
               << ", attribute 0x" << std::hex << int{cell.attribute} << std::dec << "): " << fault
               << "\n";
      }
    }
  }
  if (faults.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cells shown differently:\n" << faults.str();
}

Screen read_screen_image(const std::string& path) {
  const std::string bytes = read_file(path);
  Screen screen;
  if (bytes.size() != 4000) return screen;
  for (int cell = 0; cell < 2000; ++cell) {
    screen.cells[cell / 80][cell % 80] = Cell{static_cast<std::uint8_t>(bytes[2 * cell]),
                                              static_cast<std::uint8_t>(bytes[2 * cell + 1])};
  }
  return screen;
}

}  // namespace orv::testing
