#ifndef ORV_REPORT_HEADER_H
#define ORV_REPORT_HEADER_H

#include "console/console.h"

#define TITLE_TEXT "Orvandelmuir v 2.3"
#define CREDIT_TEXT "A one-screen report of your PC setup"

ORV_BEGIN

/* The title and credit lines, centred in yellow inside the frame. */
void show_header(Console* console);

ORV_END

#endif
