#pragma once

#include <cstdint>

namespace orv {

// A day of the Gregorian calendar: the date of every clock here (DOS's, a profile's, the
// host's). DOS keeps 1980 to 2099.
struct CalendarDate {
  std::uint16_t year = 1980;
  std::uint8_t month = 1;  // 1 to 12
  std::uint8_t day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The calendar of the DOS clock: years 1980 to 2099, real month lengths, leap years.
bool is_dos_date(std::uint16_t year, std::uint8_t month, std::uint8_t day);
bool is_leap_year(std::uint16_t year);
int days_in_month(std::uint16_t year, std::uint8_t month);
// 0 Sunday .. 6 Saturday, for any Gregorian date.
std::uint8_t weekday_of(const CalendarDate& date);

}  // namespace orv
