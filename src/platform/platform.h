#ifndef ORV_PLATFORM_PLATFORM_H
#define ORV_PLATFORM_PLATFORM_H

/* The machine the core runs on. The core asks these primitive questions and makes every
   decision itself; each platform (real-mode DOS, a described machine, the host) answers
   them its own way. Rows and columns are counted from 1. */

#include "base/pc.h"
#include "base/text.h"
#include "machine/answers.h"

/* What a platform shows before it waits for the key that lets the user go on: after the
   fatal message, and where the report is held in view before the start mode blanks it. */
#define KEY_PROMPT "Hit any key to return to system"

#define DATE_ACCEPTED 0x00u
#define DATE_REJECTED 0xFFu

ORV_BEGIN

/* ---- Memory ------------------------------------------------------------------------------ */

/* The byte at real-mode address segment:offset (absolute segment * 16 + offset). */
unsigned platform_peek_byte(unsigned segment, unsigned offset);

/* ---- Text display (BIOS video services and the text buffer) ------------------------------ */

typedef struct VideoState {
  orv_u8 mode;
  orv_u8 columns;
  orv_u8 rows;
  orv_u8 page;
  orv_u16 cursor_shape;
} VideoState;

Adapter video_adapter(void);
VideoState video_state(void);
/* Sets a BIOS video mode: the screen is blanked in 7 on 0, the cursor homed, page 0 shown. */
void video_set_mode(unsigned mode);
void video_select_page(unsigned page);
void video_set_cursor_shape(unsigned shape);
void video_set_cursor(int row, int column);
/* Writes count cells of a row from column on, left to right: the glyphs in the attribute.
   The cells beyond the row's last column are left out; nothing wraps to the next row. */
void video_put_cells(int row, int column, const char* glyphs, int count, unsigned attribute);
/* Scrolls rows top..bottom up by the given number of lines over the full width; the rows
   that come in at the bottom are blank in the given attribute. Zero lines blanks them all. */
void video_scroll_up(int top, int bottom, int lines, unsigned attribute);
/* BIOS video function 0Bh (set border / background palette), BL = value. */
void video_set_border(unsigned value);
/* The report is complete, the console's cursor at row, column, and the end is about to set
   the start mode again, which blanks it: the platform keeps the report in view first (it
   saves the screen as it stands; where a user sits at the console, it waits for them). */
void video_hold_report(int row, int column);

/* ---- DOS and BIOS services --------------------------------------------------------------- */

DosDate dos_get_date(void);                                         /* 2Ah */
unsigned dos_set_date(unsigned year, unsigned month, unsigned day); /* 2Bh */
DosVersion dos_get_version(void);                                   /* 30h */
DiskFreeAnswer dos_get_disk_free_space(unsigned drive);             /* 36h */
/* Interrupt 15h function 88h, with interrupts enabled again afterwards. */
unsigned bios_get_extended_memory(void);

/* ---- The processor ----------------------------------------------------------------------- */

/* PUSH SP then POP into another register: does the popped value differ from SP? */
orv_bool cpu_pushed_sp_differs(void);
/* After a compare of unequal values, SHL of 0x00BA by CL = 32: is the zero flag set? */
orv_bool cpu_shift_by_32_sets_zero(void);
/* SGDT with a 16-bit operand size into six bytes: the sixth byte (top of the base). */
unsigned cpu_sgdt_sixth_byte(void);
/* SMSW: the machine status word. */
unsigned cpu_machine_status_word(void);

/* ---- The fatal stop ---------------------------------------------------------------------- */

typedef struct CodeAddress {
  orv_u16 segment;
  orv_u16 offset;
} CodeAddress;

/* The segment:offset shown for a code location in the fatal message. */
CodeAddress code_address(const void* location);

/* Shows the fatal message line (without line ends), waits for one key when standard input
   and output are both the console, and ends the program with the error number as status. */
ORV_NORETURN void fatal_stop(unsigned error_number, const Text* message);

ORV_END

#endif
