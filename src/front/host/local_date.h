#pragma once

#include <ctime>
#include <optional>

#include "base/calendar.h"

// The host's local clock as the clock of the simulated PC, one rule for the host and for a
// profile without a date.
namespace orv::host {

// The date of a local clock reading, its year kept within the four digits of the report's
// date text: a year before 0 reads as 0, one after 9999 as 9999.
CalendarDate date_of(const std::tm& local);

// Today's date by the local clock and time zone; nothing when the clock cannot be read.
std::optional<CalendarDate> read_local_date();

// The date the PC's clock shows: the local date even outside the years DOS keeps (1980 to
// 2099), where the weekday probe answers 0 and the date line has no weekday; 1980-01-01,
// where a PC's clock starts after losing power, when the clock cannot be read.
CalendarDate clock_date_of(const std::optional<CalendarDate>& local_date);

}  // namespace orv::host
