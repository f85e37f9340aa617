#pragma once

#include "base/single.h"
#include "base/text.h"
#include "console/console.h"

namespace orv {

inline constexpr Text COLOR_BARS_HEADING = "Color Bar Display:";
inline constexpr Text BAR_TEXT = "     ";

// The left panel: its heading on heading_row and, from two rows below, one labelled bar
// for each background colour 0 to 15. Leaves the cursor at column 1 of the row after the
// last bar and the colours normal_color on 0.
void show_color_bars(Console& console, Single heading_row, Single normal_color);

}  // namespace orv
