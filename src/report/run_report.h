#ifndef ORV_REPORT_RUN_REPORT_H
#define ORV_REPORT_RUN_REPORT_H

#include "console/console.h"

ORV_BEGIN

/* The report's set-up of the console: text mode, 80 columns, the key line off, the screen
   cleared. */
void set_up_console(Console* console);

/* The whole report, once, in screen order: set-up, frame and header, colour bars,
   configuration panel, date line, then the display state found at start is given back. */
void run_report(void);

ORV_END

#endif
