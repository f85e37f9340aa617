#pragma once

#include <cstdint>

#include "base/single.h"
#include "base/text.h"
#include "console/console.h"

namespace orv {

// Outlines the rectangle with the double-line glyphs of code page 437: the corners, then
// the sides from the top down, then the two rules. Leaves the cursor at column 1 of the
// row below the frame.
void draw_frame(Console& console, std::int16_t left, std::int16_t right, std::int16_t top,
                std::int16_t bottom);

// The column at which the text stands centred on the 80-column screen: 40 - length / 2.
Single center_column(const Text& text);

}  // namespace orv
