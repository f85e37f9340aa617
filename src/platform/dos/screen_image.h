#ifndef ORV_PLATFORM_DOS_SCREEN_IMAGE_H
#define ORV_PLATFORM_DOS_SCREEN_IMAGE_H

#include "base/types.h"

/* The copies of the report's screen besides the display: the 80 x 25 image of the active
   text page (a character byte then an attribute byte per cell, row by row) in the file
   that /S or else ORVANDELMUIR_SCREEN names, and with /T the rows as text on standard
   output, as the Linux program writes them into a pipe: trailing blanks and blank rows
   left out, code page 437, each line ending in CR LF.

   The image goes to a file whole or not at all: it is written beside the old file, under
   the same name with the extension $$$ ($$_ for a name whose own extension is $$$), a
   spare name that must not be taken (a file of that name is never overwritten), and only
   when that is complete is the old file deleted and the new one given its name (DOS
   renames to no name that is taken). A crash between the two leaves the whole new image
   under the spare name and no old file, which the next run names as in the way. The null
   device (NUL) is written through; any other device is refused, the console before the
   report. */

ORV_BEGIN

/* Takes the outputs asked for, before the report: named_image is /S's FILE, or null for
   the variable's. 2 when the image would go to the console (said on standard error), else
   0. */
int choose_screen_outputs(const char* named_image, orv_bool text);

/* Writes the copies asked for, once: a later call keeps the first and gives its answer
   again. False when one could not be written (said on standard error). */
orv_bool keep_screen(void);

ORV_END

#endif
