#ifndef ORV_PROBES_WEEKDAY_H
#define ORV_PROBES_WEEKDAY_H

#include "base/text.h"

ORV_BEGIN

/* The day of the week of a date given as MMDDYY, found by the platform's own calendar: the
   system date is set to the date, read back with its weekday, and restored. 1 Sunday .. 7
   Saturday; 0 when the text is not 6 characters long or the platform rejects the date. A
   text of the wrong length calls no service at all. */
int probe_weekday(const Text* date_text);

ORV_END

#endif
