#ifndef ORV_PLATFORM_DOS_KEYBOARD_H
#define ORV_PLATFORM_DOS_KEYBOARD_H

#include "base/types.h"

/* The keyboard, where a user sits at the console to press a key. */

ORV_BEGIN

/* Standard input and standard output are both the console: a user can see the screen and
   answer it. Redirected either way, nobody is there to press a key. */
orv_bool console_on_both_ends(void);

/* One key press through the keyboard BIOS, so an extended key leaves nothing behind for
   the shell to read. */
void await_key(void);

ORV_END

#endif
