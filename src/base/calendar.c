#include "base/calendar.h"

namespace orv {

bool is_leap_year(std::uint16_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(std::uint16_t year, std::uint8_t month) {
  constexpr int LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : LENGTHS[month - 1];
}

bool is_dos_date(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  return year >= 1980 && year <= 2099 && day >= 1 && day <= days_in_month(year, month);
}

std::uint8_t weekday_of(const CalendarDate& date) {
  // Sakamoto's method over the Gregorian calendar.
  constexpr int MONTH_OFFSETS[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  int year = date.year;
  if (date.month < 3) --year;
  const int weekday =
      (year + year / 4 - year / 100 + year / 400 + MONTH_OFFSETS[date.month - 1] + date.day) % 7;
  return static_cast<std::uint8_t>(weekday);
}

}  // namespace orv
