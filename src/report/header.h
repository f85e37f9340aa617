#pragma once

#include "base/text.h"
#include "console/console.h"

namespace orv {

inline constexpr Text TITLE_TEXT = "Orvandelmuir v 2.3";
inline constexpr Text CREDIT_TEXT = "A one-screen report of your PC setup";

// The title and credit lines, centred in yellow inside the frame.
void show_header(Console& console);

}  // namespace orv
