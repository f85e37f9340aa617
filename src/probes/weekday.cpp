#include "probes/weekday.h"

#include "platform/platform.h"

namespace orv {

namespace {

constexpr int DATE_TEXT_LENGTH = 6;

// Two characters as a two-digit number, modulo 256; the characters are not checked, so
// anything but digits gives a value that Set Date rejects.
std::uint8_t field_value(const Text& text, int start) {
  const int tens = static_cast<std::uint8_t>(text[start]) - '0';
  const int units = static_cast<std::uint8_t>(text[start + 1]) - '0';
  return static_cast<std::uint8_t>(tens * 10 + units);
}

// The year field counts from the century of the kept year; as a signed byte it can also
// reach back into the century before.
std::uint16_t full_year(std::uint16_t kept_year, std::uint8_t year_field) {
  const int century = kept_year - kept_year % 100;
  return static_cast<std::uint16_t>(century + static_cast<std::int8_t>(year_field));
}

}  // namespace

std::int16_t probe_weekday(const Text& date_text) {
  std::int16_t weekday = 0;
  if (date_text.length() != DATE_TEXT_LENGTH) return weekday;

  const DosDate kept = platform::dos_get_date();
  const std::uint8_t month = field_value(date_text, 0);
  const std::uint8_t day = field_value(date_text, 2);
  const std::uint8_t year_field = field_value(date_text, 4);
  if (platform::dos_set_date(full_year(kept.year, year_field), month, day) !=
      platform::DATE_REJECTED) {
    weekday = static_cast<std::int16_t>(platform::dos_get_date().weekday + 1);
  }
  platform::dos_set_date(kept.year, kept.month, kept.day);
  return weekday;
}

}  // namespace orv
