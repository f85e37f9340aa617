#include "base/calendar.h"

ORV_BEGIN

static const int MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
/* Sakamoto's offsets of the months, January and February counted in the year before. */
static const int MONTH_OFFSETS[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

CalendarDate first_dos_date(void) {
  CalendarDate date;
  date.year = 1980;
  date.month = 1;
  date.day = 1;
  return date;
}

orv_bool is_leap_year(unsigned year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(unsigned year, unsigned month) {
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : MONTH_LENGTHS[month - 1];
}

orv_bool is_dos_date(unsigned year, unsigned month, unsigned day) {
  return year >= 1980 && year <= 2099 && day >= 1 && (int)day <= days_in_month(year, month);
}

int weekday_of(const CalendarDate* date) {
  /* Sakamoto's method over the Gregorian calendar, on the year 400 years later, whose dates
     fall on the same weekdays: stepping back a year for January and February then never
     leaves a negative year to divide. */
  unsigned year = date->year + 400u;
  if (date->month < 3) --year;
  return (int)((year + year / 4 - year / 100 + year / 400 + MONTH_OFFSETS[date->month - 1] +
                date->day) %
               7);
}

ORV_END
