#ifndef ORV_PLATFORM_DOS_VIDEO_H
#define ORV_PLATFORM_DOS_VIDEO_H

#include "base/types.h"

/* The text buffer of the active display page, cell by cell; shared by the display, the
   screen image and the test programs that read the screen back. */

ORV_BEGIN

typedef struct CellBytes {
  orv_u8 glyph;
  orv_u8 attribute;
} CellBytes;

/* The cell at row, column (from 1) of the active page; a cell beyond the mode's width
   reads as a blank in 7 on 0. */
CellBytes read_cell(int row, int column);
/* Count cells from row, column on, the glyphs in one attribute; those beyond the mode's
   width are left out. */
void write_cells(int row, int column, const char* glyphs, int count, unsigned attribute);

typedef struct CursorPlace {
  int row;
  int column;
  orv_u16 shape;
} CursorPlace;

/* The hardware cursor of the active page, as BIOS video function 03h answers. */
CursorPlace read_cursor(void);

ORV_END

#endif
