#ifndef ORV_REPORT_CONFIGURATION_H
#define ORV_REPORT_CONFIGURATION_H

#include "console/console.h"
#include "report/configuration_texts.h"

#define CONFIGURATION_HEADING "Computer configuration:"

ORV_BEGIN

/* The monitor line's texts from the equipment byte and the EGA information byte as they
   stand now; the report calls this right after the console set-up. */
DisplayTexts choose_display_texts(void);

/* The right panel: the heading on row 6 from column 40, the facts on rows 8 to 21, each
   read or probed just before its line, then an empty line that leaves the cursor at row 23,
   column 1. */
void show_configuration(Console* console, const DisplayTexts* display_texts);

ORV_END

#endif
