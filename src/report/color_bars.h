#ifndef ORV_REPORT_COLOR_BARS_H
#define ORV_REPORT_COLOR_BARS_H

#include "base/single.h"
#include "console/console.h"

#define COLOR_BARS_HEADING "Color Bar Display:"
#define BAR_TEXT "     "

ORV_BEGIN

/* The left panel: its heading on heading_row and, from two rows below, one labelled bar
   for each background colour 0 to 15. Leaves the cursor at column 1 of the row after the
   last bar and the colours normal_color on 0. */
void show_color_bars(Console* console, Single heading_row, Single normal_color);

ORV_END

#endif
