#include "platform/dos/video.h"

#include "base/pc.h"
#include "platform/dos/interrupt.h"
#include "platform/platform.h"

namespace orv::dos {

namespace {

constexpr std::uint16_t MONOCHROME_BUFFER = 0xB000;
constexpr std::uint16_t COLOUR_BUFFER = 0xB800;

std::uint16_t columns() {
  return far_peek_word(pc::LOW_MEMORY_SEGMENT, pc::SCREEN_COLUMNS);
}
std::uint8_t active_page() {
  return far_peek(pc::LOW_MEMORY_SEGMENT, pc::ACTIVE_PAGE);
}

struct CellAddress {
  std::uint16_t segment;
  std::uint16_t offset;
};

CellAddress cell_address(int row, int column) {
  const bool monochrome =
      (far_peek(pc::LOW_MEMORY_SEGMENT, pc::VIDEO_MODE) & 0x7F) == pc::MONOCHROME_TEXT_MODE;
  const auto index = static_cast<std::uint16_t>((row - 1) * columns() + (column - 1));
  const std::uint16_t page_start = far_peek_word(pc::LOW_MEMORY_SEGMENT, pc::PAGE_START);
  return {monochrome ? MONOCHROME_BUFFER : COLOUR_BUFFER,
          static_cast<std::uint16_t>(page_start + 2 * index)};
}

}  // namespace

CellBytes read_cell(int row, int column) {
  if (column > columns()) return CellBytes{};
  const CellAddress at = cell_address(row, column);
  return {far_peek(at.segment, at.offset),
          far_peek(at.segment, static_cast<std::uint16_t>(at.offset + 1))};
}

void write_cells(int row, int column, const char* glyphs, int count, std::uint8_t attribute) {
  const int room = columns() + 1 - column;
  if (count > room) count = room;
  if (count <= 0) return;
  const CellAddress at = cell_address(row, column);
  auto offset = at.offset;
  for (int i = 0; i < count; ++i) {
    far_poke(at.segment, offset++, static_cast<std::uint8_t>(glyphs[i]));
    far_poke(at.segment, offset++, attribute);
  }
}

CursorPlace read_cursor() {
  Registers r;
  r.ax = 0x0300;
  r.bx = word_of(active_page(), 0);
  r = video_bios(r);
  return {high_byte(r.dx) + 1, low_byte(r.dx) + 1, r.cx};
}

}  // namespace orv::dos

namespace orv::platform {

using dos::high_byte;
using dos::low_byte;
using dos::Registers;
using dos::video_bios;
using dos::word_of;

namespace {

// Display combination codes of video function 1Ah, the active display in BL.
Adapter adapter_of_display_code(std::uint8_t code) {
  switch (code) {
    case 0x01:
      return Adapter::mda;
    case 0x02:
      return Adapter::cga;
    case 0x04:
    case 0x05:
      return Adapter::ega;
    case 0x0B:
    case 0x0C:
      return Adapter::mcga;
    default:
      return Adapter::vga;
  }
}

// An EGA's configuration switches (video function 12h BL=10h, CL) name an enhanced colour
// display in its 350-line setting as 3 or 9.
bool switches_name_enhanced_display(std::uint8_t switches) {
  const std::uint8_t setting = switches & 0x0F;
  return setting == 0x03 || setting == 0x09;
}

}  // namespace

Adapter video_adapter() {
  Registers r;
  r.ax = 0x1A00;
  r = video_bios(r);
  if (low_byte(r.ax) == 0x1A) return adapter_of_display_code(low_byte(r.bx));

  r = Registers{};
  r.ax = 0x1200;
  r.bx = 0x0010;
  r = video_bios(r);
  if (low_byte(r.bx) != 0x10) {
    const bool colour = high_byte(r.bx) == 0;
    return colour && switches_name_enhanced_display(low_byte(r.cx)) ? Adapter::ega_ecd
                                                                    : Adapter::ega;
  }
  const std::uint8_t equipment_low = peek_byte(pc::LOW_MEMORY_SEGMENT, pc::EQUIPMENT_LOW);
  return pc::START_DISPLAY.decode(equipment_low) == pc::MONOCHROME_START_DISPLAY ? Adapter::mda
                                                                                 : Adapter::cga;
}

VideoState video_state() {
  Registers r;
  r.ax = 0x0F00;
  r = video_bios(r);
  VideoState state;
  state.mode = low_byte(r.ax) & 0x7F;  // bit 7 only says the last mode set kept the buffer
  state.columns = high_byte(r.ax);
  state.page = high_byte(r.bx);
  const Adapter adapter = video_adapter();
  const bool keeps_row_count = adapter != Adapter::mda && adapter != Adapter::cga;
  state.rows =
      keeps_row_count
          ? static_cast<std::uint8_t>(dos::far_peek(pc::LOW_MEMORY_SEGMENT, pc::LAST_ROW) + 1)
          : 25;
  state.cursor_shape = dos::read_cursor().shape;
  return state;
}

void video_set_mode(std::uint8_t mode) {
  Registers r;
  r.ax = mode;
  video_bios(r);
}

void video_select_page(std::uint8_t page) {
  Registers r;
  r.ax = word_of(0x05, page);
  video_bios(r);
}

void video_set_cursor_shape(std::uint16_t shape) {
  Registers r;
  r.ax = 0x0100;
  r.cx = shape;
  video_bios(r);
}

void video_set_cursor(int row, int column) {
  Registers r;
  r.ax = 0x0200;
  r.bx = word_of(dos::active_page(), 0);
  r.dx = word_of(static_cast<std::uint8_t>(row - 1), static_cast<std::uint8_t>(column - 1));
  video_bios(r);
}

void video_put_cells(int row, int column, const char* glyphs, int count, std::uint8_t attribute) {
  dos::write_cells(row, column, glyphs, count, attribute);
}

void video_scroll_up(int top, int bottom, int lines, std::uint8_t attribute) {
  Registers r;
  r.ax = word_of(0x06, static_cast<std::uint8_t>(lines));
  r.bx = word_of(attribute, 0);
  r.cx = word_of(static_cast<std::uint8_t>(top - 1), 0);
  const auto last_column = static_cast<std::uint8_t>(dos::columns() - 1);
  r.dx = word_of(static_cast<std::uint8_t>(bottom - 1), last_column);
  video_bios(r);
}

void video_set_border(std::uint8_t value) {
  Registers r;
  r.ax = 0x0B00;
  r.bx = value;
  video_bios(r);
}

}  // namespace orv::platform
