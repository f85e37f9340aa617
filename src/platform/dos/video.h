#pragma once

#include <cstdint>

// The text buffer of the active display page, cell by cell; shared by the display, the
// screen image and the test programs that read the screen back.
namespace orv::dos {

struct CellBytes {
  std::uint8_t glyph = ' ';
  std::uint8_t attribute = 0x07;
};

// The cell at row, column (from 1) of the active page; a cell beyond the mode's width
// reads as a blank.
CellBytes read_cell(int row, int column);
// Count cells from row, column on, the glyphs in one attribute; those beyond the mode's
// width are left out.
void write_cells(int row, int column, const char* glyphs, int count, std::uint8_t attribute);

struct CursorPlace {
  int row = 1;
  int column = 1;
  std::uint16_t shape = 0;
};

// The hardware cursor of the active page, as BIOS video function 03h answers.
CursorPlace read_cursor();

}  // namespace orv::dos
