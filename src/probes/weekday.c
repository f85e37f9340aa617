#include "probes/weekday.h"

#include "platform/platform.h"

ORV_BEGIN

#define DATE_TEXT_LENGTH 6

/* Two characters as a two-digit number, modulo 256; the characters are not checked, so
   anything but digits gives a value that Set Date rejects. */
static unsigned field_value(const Text* text, int start) {
  const int tens = (int)(orv_u8)text->chars[start] - '0';
  const int units = (int)(orv_u8)text->chars[start + 1] - '0';
  return (unsigned)(orv_u8)(tens * 10 + units);
}

/* The year field counts from the century of the kept year; as a signed byte it can also
   reach back into the century before. */
static unsigned full_year(unsigned kept_year, unsigned year_field) {
  const int century = (int)(kept_year - kept_year % 100);
  const int offset = year_field >= 128 ? (int)year_field - 256 : (int)year_field;
  return (unsigned)(century + offset);
}

int probe_weekday(const Text* date_text) {
  DosDate kept;
  DosDate set;
  unsigned month;
  unsigned day;
  unsigned year_field;
  int weekday = 0;
  if (date_text->length != DATE_TEXT_LENGTH) return weekday;

  kept = dos_get_date();
  month = field_value(date_text, 0);
  day = field_value(date_text, 2);
  year_field = field_value(date_text, 4);
  if (dos_set_date(full_year((unsigned)kept.date.year, year_field), month, day) != DATE_REJECTED) {
    set = dos_get_date();
    weekday = (int)set.weekday + 1;
  }
  dos_set_date((unsigned)kept.date.year, (unsigned)kept.date.month, (unsigned)kept.date.day);
  return weekday;
}

ORV_END
