#ifndef ORV_REPORT_FRAME_H
#define ORV_REPORT_FRAME_H

#include "base/single.h"
#include "base/text.h"
#include "console/console.h"

ORV_BEGIN

/* Outlines the rectangle with the double-line glyphs of code page 437: the corners, then
   the sides from the top down, then the two rules. Leaves the cursor at column 1 of the
   row below the frame. */
void draw_frame(Console* console, int left, int right, int top, int bottom);

/* The column at which the text stands centred on the 80-column screen: 40 - length / 2. */
Single center_column(const Text* text);

ORV_END

#endif
