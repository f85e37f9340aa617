#ifndef ORV_PLATFORM_DOS_INTERRUPT_H
#define ORV_PLATFORM_DOS_INTERRUPT_H

#include "base/types.h"

/* Software interrupts into the BIOS and DOS, and bytes of real memory by segment and
   offset (interrupt.asm). Only the DOS platform and the test programs that run beside it
   use these. */

ORV_BEGIN

/* The registers a service takes and answers; carry is the carry flag it returns. The
   program's segment registers stay as they are: DS = ES = SS, the data segment. */
typedef struct Registers {
  orv_u16 ax;
  orv_u16 bx;
  orv_u16 cx;
  orv_u16 dx;
  orv_u16 si;
  orv_u16 di;
  orv_u16 carry;
} Registers;

/* Sets AX to ax and every other register to zero. */
void registers_for(Registers* r, unsigned ax);

/* Each issues its interrupt with the registers and leaves the answer in them. BP is kept
   around the call: some BIOSes destroy it in the scroll functions. */
void bios_video(Registers* r);    /* 10h */
void bios_system(Registers* r);   /* 15h; some BIOSes return with interrupts disabled, so
                                     they are enabled again */
void bios_keyboard(Registers* r); /* 16h */
void dos_call(Registers* r);      /* 21h */

/* A 16-bit value from two 8-bit halves, and back. */
#define DOS_WORD(high, low) ((unsigned)(high) << 8 | (unsigned)(low))
#define DOS_HIGH_BYTE(word) ((unsigned)(word) >> 8)
#define DOS_LOW_BYTE(word) ((unsigned)(word)&0xFFu)

unsigned far_peek(unsigned segment, unsigned offset);
unsigned far_peek_word(unsigned segment, unsigned offset);
/* Writes count cells of a text buffer from segment:offset on: each the next glyph, then the
   attribute. */
void far_write_cells(unsigned segment, unsigned offset, const char* glyphs, int count,
                     unsigned attribute);

/* The segment of this program's code and of its program segment prefix. */
unsigned program_segment(void);

ORV_END

#endif
