#pragma once

// The machine the core runs on. The core asks these primitive questions and makes every
// decision itself; each platform (real-mode DOS, a described machine, the Linux host)
// answers them its own way. Rows and columns are counted from 1.

#include <cstdint>

#include "base/pc.h"
#include "base/text.h"
#include "machine/answers.h"

namespace orv::platform {

// ---- Memory -----------------------------------------------------------------------------

// The byte at real-mode address segment:offset (absolute segment * 16 + offset).
std::uint8_t peek_byte(std::uint16_t segment, std::uint16_t offset);

// ---- Text display (BIOS video services and the text buffer) -----------------------------

struct VideoState {
  std::uint8_t mode = pc::COLOUR_TEXT_80_MODE;
  std::uint8_t columns = 80;
  std::uint8_t rows = 25;
  std::uint8_t page = 0;
  std::uint16_t cursor_shape = pc::COLOUR_CURSOR_SHAPE;
};

Adapter video_adapter();
VideoState video_state();
// Sets a BIOS video mode: the screen is blanked in 7 on 0, the cursor homed, page 0 shown.
void video_set_mode(std::uint8_t mode);
void video_select_page(std::uint8_t page);
void video_set_cursor_shape(std::uint16_t shape);
void video_set_cursor(int row, int column);
// Writes count cells of a row from column on, left to right: the glyphs in the attribute.
// The cells beyond the row's last column are left out; nothing wraps to the next row.
void video_put_cells(int row, int column, const char* glyphs, int count, std::uint8_t attribute);
// Scrolls rows top..bottom up by the given number of lines over the full width; the rows
// that come in at the bottom are blank in the given attribute. Zero lines blanks them all.
void video_scroll_up(int top, int bottom, int lines, std::uint8_t attribute);
// BIOS video function 0Bh (set border / background palette), BL = value.
void video_set_border(std::uint8_t value);
// The report is complete, the console's cursor at row, column, and the end is about to set
// the start mode again, which blanks it: the platform keeps the report in view first (it
// saves the screen as it stands; where a user sits at the console, it waits for them).
void video_hold_report(int row, int column);

// ---- DOS and BIOS services --------------------------------------------------------------

constexpr std::uint8_t DATE_ACCEPTED = 0x00;
constexpr std::uint8_t DATE_REJECTED = 0xFF;

DosDate dos_get_date();                                                               // 2Ah
std::uint8_t dos_set_date(std::uint16_t year, std::uint8_t month, std::uint8_t day);  // 2Bh
DosVersion dos_get_version();                                                         // 30h
DiskFreeAnswer dos_get_disk_free_space(std::uint8_t drive);                           // 36h
// Interrupt 15h function 88h, with interrupts enabled again afterwards.
std::uint16_t bios_get_extended_memory();

// ---- The processor ----------------------------------------------------------------------

// PUSH SP then POP into another register: does the popped value differ from SP?
bool cpu_pushed_sp_differs();
// After a compare of unequal values, SHL of 0x00BA by CL = 32: is the zero flag set?
bool cpu_shift_by_32_sets_zero();
// SGDT with a 16-bit operand size into six bytes: the sixth byte (top of the base).
std::uint8_t cpu_sgdt_sixth_byte();
// SMSW: the machine status word.
std::uint16_t cpu_machine_status_word();

// ---- The fatal stop ---------------------------------------------------------------------

struct CodeAddress {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
};

// The segment:offset shown for a code location in the fatal message.
CodeAddress code_address(const void* location);

// Shows the fatal message line (without line ends), waits for one key when standard input
// and output are both the console, and ends the program with the error number as status.
[[noreturn]] void fatal_stop(std::uint8_t error_number, const Text& message);

// What a platform shows before it waits for the key that lets the user go on: after the
// fatal message, and where the report is held in view before the start mode blanks it.
inline constexpr char KEY_PROMPT[] = "Hit any key to return to system";

}  // namespace orv::platform
