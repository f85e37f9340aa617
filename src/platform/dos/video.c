#include "platform/dos/video.h"

#include "base/pc.h"
#include "platform/dos/interrupt.h"
#include "platform/platform.h"

#define MONOCHROME_BUFFER 0xB000u
#define COLOUR_BUFFER 0xB800u

static unsigned columns(void) {
  return far_peek_word(PC_LOW_MEMORY_SEGMENT, PC_SCREEN_COLUMNS);
}

static unsigned active_page(void) {
  return far_peek(PC_LOW_MEMORY_SEGMENT, PC_ACTIVE_PAGE);
}

static unsigned buffer_segment(void) {
  orv_bool monochrome =
      (far_peek(PC_LOW_MEMORY_SEGMENT, PC_VIDEO_MODE) & 0x7Fu) == PC_MONOCHROME_TEXT_MODE;
  return monochrome ? MONOCHROME_BUFFER : COLOUR_BUFFER;
}

static unsigned cell_offset(int row, int column) {
  unsigned index = (unsigned)(row - 1) * columns() + (unsigned)(column - 1);
  return far_peek_word(PC_LOW_MEMORY_SEGMENT, PC_PAGE_START) + 2 * index;
}

CellBytes read_cell(int row, int column) {
  CellBytes cell;
  unsigned segment;
  unsigned offset;
  cell.glyph = ' ';
  cell.attribute = 0x07;
  if ((unsigned)column > columns()) return cell;
  segment = buffer_segment();
  offset = cell_offset(row, column);
  cell.glyph = (orv_u8)far_peek(segment, offset);
  cell.attribute = (orv_u8)far_peek(segment, offset + 1);
  return cell;
}

void write_cells(int row, int column, const char* glyphs, int count, unsigned attribute) {
  int room = (int)columns() + 1 - column;
  if (count > room) count = room;
  if (count <= 0) return;
  far_write_cells(buffer_segment(), cell_offset(row, column), glyphs, count, attribute);
}

CursorPlace read_cursor(void) {
  Registers r;
  CursorPlace place;
  registers_for(&r, 0x0300u);
  r.bx = DOS_WORD(active_page(), 0);
  bios_video(&r);
  place.row = (int)DOS_HIGH_BYTE(r.dx) + 1;
  place.column = (int)DOS_LOW_BYTE(r.dx) + 1;
  place.shape = r.cx;
  return place;
}

/* Display combination codes of video function 1Ah, the active display in BL. */
static Adapter adapter_of_display_code(unsigned code) {
  switch (code) {
    case 0x01:
      return ADAPTER_MDA;
    case 0x02:
      return ADAPTER_CGA;
    case 0x04:
    case 0x05:
      return ADAPTER_EGA;
    case 0x0B:
    case 0x0C:
      return ADAPTER_MCGA;
    default:
      return ADAPTER_VGA;
  }
}

/* An EGA's configuration switches (video function 12h BL=10h, CL) name an enhanced colour
   display in its 350-line setting as 3 or 9. */
static orv_bool switches_name_enhanced_display(unsigned switches) {
  unsigned setting = switches & 0x0Fu;
  return setting == 0x03 || setting == 0x09;
}

Adapter video_adapter(void) {
  Registers r;
  unsigned equipment_low;
  registers_for(&r, 0x1A00u);
  bios_video(&r);
  if (DOS_LOW_BYTE(r.ax) == 0x1A) return adapter_of_display_code(DOS_LOW_BYTE(r.bx));

  registers_for(&r, 0x1200u);
  r.bx = 0x0010;
  bios_video(&r);
  if (DOS_LOW_BYTE(r.bx) != 0x10) {
    orv_bool colour = DOS_HIGH_BYTE(r.bx) == 0;
    return colour && switches_name_enhanced_display(DOS_LOW_BYTE(r.cx)) ? ADAPTER_EGA_ECD
                                                                        : ADAPTER_EGA;
  }
  equipment_low = platform_peek_byte(PC_LOW_MEMORY_SEGMENT, PC_EQUIPMENT_LOW);
  return bit_field_decode(PC_START_DISPLAY, equipment_low) == PC_MONOCHROME_START_DISPLAY
             ? ADAPTER_MDA
             : ADAPTER_CGA;
}

VideoState video_state(void) {
  Registers r;
  VideoState state;
  Adapter adapter;
  registers_for(&r, 0x0F00u);
  bios_video(&r);
  /* Bit 7 only says the last mode set kept the buffer. */
  state.mode = (orv_u8)(DOS_LOW_BYTE(r.ax) & 0x7Fu);
  state.columns = (orv_u8)DOS_HIGH_BYTE(r.ax);
  state.page = (orv_u8)DOS_HIGH_BYTE(r.bx);
  adapter = video_adapter();
  state.rows = adapter != ADAPTER_MDA && adapter != ADAPTER_CGA
                   ? (orv_u8)(far_peek(PC_LOW_MEMORY_SEGMENT, PC_LAST_ROW) + 1)
                   : 25;
  state.cursor_shape = read_cursor().shape;
  return state;
}

void video_set_mode(unsigned mode) {
  Registers r;
  registers_for(&r, mode & 0xFFu);
  bios_video(&r);
}

void video_select_page(unsigned page) {
  Registers r;
  registers_for(&r, DOS_WORD(0x05, page));
  bios_video(&r);
}

void video_set_cursor_shape(unsigned shape) {
  Registers r;
  registers_for(&r, 0x0100u);
  r.cx = shape;
  bios_video(&r);
}

void video_set_cursor(int row, int column) {
  Registers r;
  registers_for(&r, 0x0200u);
  r.bx = DOS_WORD(active_page(), 0);
  r.dx = DOS_WORD((row - 1) & 0xFF, (column - 1) & 0xFF);
  bios_video(&r);
}

void video_put_cells(int row, int column, const char* glyphs, int count, unsigned attribute) {
  write_cells(row, column, glyphs, count, attribute);
}

void video_scroll_up(int top, int bottom, int lines, unsigned attribute) {
  Registers r;
  registers_for(&r, DOS_WORD(0x06, lines & 0xFF));
  r.bx = DOS_WORD(attribute, 0);
  r.cx = DOS_WORD((top - 1) & 0xFF, 0);
  r.dx = DOS_WORD((bottom - 1) & 0xFF, (columns() - 1) & 0xFFu);
  bios_video(&r);
}

void video_set_border(unsigned value) {
  Registers r;
  registers_for(&r, 0x0B00u);
  r.bx = value;
  bios_video(&r);
}
