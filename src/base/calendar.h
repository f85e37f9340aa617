#pragma once

#include <cstdint>

#include "platform/simulated/machine.h"

namespace orv::simulated {

// The calendar of the DOS clock: years 1980 to 2099, real month lengths, leap years.
bool is_dos_date(std::uint16_t year, std::uint8_t month, std::uint8_t day);
bool is_leap_year(std::uint16_t year);
int days_in_month(std::uint16_t year, std::uint8_t month);
// 0 Sunday .. 6 Saturday, for any Gregorian date.
std::uint8_t weekday_of(const platform::CalendarDate& date);

}  // namespace orv::simulated
