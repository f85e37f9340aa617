#ifndef ORV_BASE_CALENDAR_H
#define ORV_BASE_CALENDAR_H

#include "base/types.h"

ORV_BEGIN

/* A day of the Gregorian calendar: the date of every clock here (DOS's, a profile's, the
   host's). DOS keeps 1980 to 2099. */
typedef struct CalendarDate {
  orv_u16 year;
  orv_u8 month; /* 1 to 12 */
  orv_u8 day;
} CalendarDate;

/* 1 January 1980, the first day of the DOS clock. */
CalendarDate first_dos_date(void);

/* The calendar of the DOS clock: years 1980 to 2099, real month lengths, leap years. */
orv_bool is_dos_date(unsigned year, unsigned month, unsigned day);
orv_bool is_leap_year(unsigned year);
int days_in_month(unsigned year, unsigned month);
/* 0 Sunday .. 6 Saturday, for any Gregorian date. */
int weekday_of(const CalendarDate* date);

ORV_END

#ifdef __cplusplus
namespace orv {
inline bool operator==(const CalendarDate& a, const CalendarDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}
}  // namespace orv
#endif

#endif
