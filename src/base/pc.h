#ifndef ORV_BASE_PC_H
#define ORV_BASE_PC_H

#include "base/types.h"

/* The PC's own encodings: where the BIOS keeps its bytes and what their bits mean, the ROM
   model bytes, the cursor shapes, and the processor classes the report tells apart. The
   report reads these facts; every platform (real-mode DOS, the simulated PC, the host
   rules) writes or answers them in the same encoding. */

/* ---- Where the bytes are ---------------------------------------------------------------- */

/* The BIOS data area, addressed from segment 0 (so these are also absolute addresses). */
#define PC_LOW_MEMORY_SEGMENT 0x0000u
#define PC_EQUIPMENT_LOW 0x0410u
#define PC_EQUIPMENT_HIGH 0x0411u
#define PC_MEMORY_SIZE_KB 0x0413u /* a word, low byte first */
#define PC_VIDEO_MODE 0x0449u
#define PC_SCREEN_COLUMNS 0x044Au /* a word */
#define PC_PAGE_START 0x044Eu     /* a word: the active page's offset */
#define PC_ACTIVE_PAGE 0x0462u
#define PC_HARD_DISK_COUNT 0x0475u
#define PC_LAST_ROW 0x0484u /* rows minus one, kept by EGA and later */
#define PC_EGA_INFO 0x0487u

/* The model byte at the top of the system ROM. */
#define PC_ROM_SEGMENT 0xF000u
#define PC_MODEL_BYTE_OFFSET 0xFFFEu

/* ---- The equipment bytes: each field is the mask of its bits ---------------------------- */

/* The low byte, 0410h: whether any diskette drive is fitted, the display the machine
   started with (11 the monochrome adapter, otherwise a colour or EGA-class display), and
   the number of diskette drives minus one. */
#define PC_DISKETTES_FITTED 0x01u
#define PC_START_DISPLAY 0x30u
#define PC_DISKETTE_DRIVES_LESS_ONE 0xC0u
#define PC_MONOCHROME_START_DISPLAY 3

/* The high byte, 0411h: serial ports, a game port, printer ports. */
#define PC_SERIAL_PORTS 0x0Eu
#define PC_GAME_PORT 0x10u
#define PC_PRINTER_PORTS 0xC0u

/* ---- ROM model bytes -------------------------------------------------------------------- */

#define PC_MODEL_AT 0xFCu /* also every later PC BIOS */
#define PC_MODEL_PCJR 0xFDu
#define PC_MODEL_XT 0xFEu
#define PC_MODEL_PC 0xFFu

/* ---- BIOS text video modes: 40 or 80 columns, colour burst off (black and white) or on -- */

#define PC_BW_TEXT_40_MODE 0u
#define PC_COLOUR_TEXT_40_MODE 1u
#define PC_BW_TEXT_80_MODE 2u
#define PC_COLOUR_TEXT_80_MODE 3u
#define PC_MONOCHROME_TEXT_MODE 7u /* the monochrome adapter's only mode */

/* ---- Cursor shapes: start line in the high byte, end line in the low -------------------- */

#define PC_COLOUR_CURSOR_SHAPE 0x0607u
#define PC_MONOCHROME_CURSOR_SHAPE 0x0B0Cu
#define PC_HIDDEN_CURSOR_SHAPE 0x2000u

/* ---- Processor classes ------------------------------------------------------------------ */

/* The generations the report's processor test tells apart, negated when protection is
   enabled. */
#define PC_CPU_8086 0
#define PC_CPU_80186 1
#define PC_CPU_80286 2
#define PC_CPU_80386 3

ORV_BEGIN

orv_u32 pc_absolute_address(unsigned segment, unsigned offset);

/* The lowest bit of a field's mask: one unit of the field. */
unsigned bit_field_unit(unsigned mask);
/* The field's value in the byte. */
unsigned bit_field_decode(unsigned mask, unsigned byte);
/* The value in the field's place; a value too large for the field is capped at its top. */
unsigned bit_field_encode(unsigned mask, unsigned value);

/* The shape the BIOS gives the cursor when it sets a video mode. */
unsigned cursor_shape_of_mode(unsigned mode);

ORV_END

#endif
