#ifndef ORV_PROFILE_KEY_LINES_H
#define ORV_PROFILE_KEY_LINES_H

#include "base/text.h"
#include "machine/machine.h"

/* The "key = value" lines of a profile, core code so that the DOS program writes its own
   machine's profile with them as the hosted programs write a described machine's. */
ORV_BEGIN

/* The line (no line end) of the key at that place of the written order: the bytes of the
   data area and ROM as 0x and two upper-case hex digits, the display, processor and
   protected mode as their words, the DOS version as M.mm, the date as YYYY-MM-DD, every
   other number in decimal. */
Text key_line(const Machine* machine, int key_index);

/* YYYY-MM-DD. */
Text iso_date_text(const CalendarDate* date);

/* M.mm: DOS 3.30 is "3.30". */
Text dos_version_text(const DosVersion* version);

ORV_END

#endif
