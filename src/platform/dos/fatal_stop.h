#ifndef ORV_PLATFORM_DOS_FATAL_STOP_H
#define ORV_PLATFORM_DOS_FATAL_STOP_H

#include "base/types.h"

/* The fatal stop gives the cursor back as the program found it, so it keeps the shape seen
   at start. */

ORV_BEGIN

void note_start_cursor(void);

ORV_END

#endif
