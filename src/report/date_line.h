#pragma once

#include "base/text.h"
#include "console/console.h"

namespace orv {

// Month 1 is entry 0.
inline constexpr Text MONTH_NAMES[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// Today's date from the platform's clock as MM-DD-YYYY.
Text current_date_text();

// The sentence "Today is <weekday>, <month> <day>, <year>." for a date text of the form
// MM-DD-YYYY, from column 40 of the cursor's row, ending with a line advance. A month
// outside 1 to 12 is the fatal error CASE ELSE expected, before anything is written.
void write_date_line(Console& console, const Text& date_text);

// The date line of the report, for today's date.
void show_date_line(Console& console);

}  // namespace orv
