#ifndef ORV_PLATFORM_DOS_DESCRIBE_H
#define ORV_PLATFORM_DOS_DESCRIBE_H

#include "base/types.h"

/* ORVANDEL /D: the profile of the machine the program runs on, written to standard output
   (so that ORVANDEL /D > MYPC.INI keeps it) with DOS line ends. Nothing is painted and no
   video mode is set. */

ORV_BEGIN

/* 0 when the whole profile was written, else the DOS error code (dos_io.h). */
unsigned write_machine_profile(void);

ORV_END

#endif
