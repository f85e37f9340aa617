#pragma once

#include <cstdint>

#include "base/text.h"

namespace orv {

// The day of the week of a date given as MMDDYY, found by the platform's own calendar:
// the system date is set to the date, read back with its weekday, and restored.
// 1 Sunday .. 7 Saturday; 0 when the text is not 6 characters long or the platform
// rejects the date. A text of the wrong length calls no service at all.
std::int16_t probe_weekday(const Text& date_text);

}  // namespace orv
