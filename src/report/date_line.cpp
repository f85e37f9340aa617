#include "report/date_line.h"

#include <cstdint>

#include "base/single.h"
#include "base/text_digits.h"
#include "console/fatal.h"
#include "platform/platform.h"
#include "probes/weekday.h"

namespace orv {

namespace {

constexpr std::int16_t DATE_LINE_COLUMN = 40;

// The weekday names as the report stores them: a data list of quoted items in two lines,
// read in order into entries 1 to 7 of WEEKDAY_NAMES.
constexpr Text WEEKDAY_DATA[] = {
    R"("Sunday", "Monday", "Tuesday", "Wednesday")",
    R"("Thursday", "Friday", "Saturday")",
};
constexpr int WEEKDAYS = 7;

// Indexed by the weekday number; entry 0, no weekday, is never filled and stays empty.
// Kept out of the stack frame: the eight texts are the largest working value of the line.
Text WEEKDAY_NAMES[WEEKDAYS + 1];

void read_weekday_names() {
  int next = 1;
  Text item;
  bool quoted = false;
  for (const Text& line : WEEKDAY_DATA) {
    for (int i = 0; i < line.length() && next <= WEEKDAYS; ++i) {
      if (line[i] != '"') {
        if (quoted) item.append(line[i]);
      } else if (quoted) {
        WEEKDAY_NAMES[next++] = item;
        item = Text{};
        quoted = false;
      } else {
        quoted = true;
      }
    }
  }
}

// The number that the leading decimal digits of the text stand for; 0 without any.
std::int16_t decimal_value(const Text& text) {
  std::int16_t value = 0;
  for (int i = 0; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = static_cast<std::int16_t>(value * 10 + (text[i] - '0'));
  }
  return value;
}

const Text& month_name(Single month) {
  for (std::int16_t number = 1; number <= 12; ++number) {
    if (month == single_from_integer(number)) return MONTH_NAMES[number - 1];
  }
  raise_fatal(FatalError::case_else_expected);
}

}  // namespace

Text current_date_text() {
  const DosDate today = platform::dos_get_date();
  Text text;
  append_decimal(text, today.month, 2);
  text.append('-');
  append_decimal(text, today.day, 2);
  text.append('-');
  append_decimal(text, today.year, 4);
  return text;
}

void write_date_line(Console& console, const Text& date_text) {
  console.locate_column(DATE_LINE_COLUMN);
  const Single month = single_from_integer(decimal_value(date_text.slice(0, 2)));
  const Text& name = month_name(month);
  Text day = date_text.slice(3, 2);
  if (decimal_value(day.slice(0, 1)) == 0) day = day.slice(1, 1);
  const Text year = date_text.slice(6, 4);
  read_weekday_names();
  const std::int16_t weekday =
      probe_weekday(date_text.slice(0, 2) + date_text.slice(3, 2) + date_text.slice(8, 2));

  console.print_text("Today is ", PrintEnd::semicolon);
  console.print_text(WEEKDAY_NAMES[weekday], PrintEnd::semicolon);
  console.print_text(", ", PrintEnd::semicolon);
  console.print_text(name + " ", PrintEnd::semicolon);
  console.print_text(day + ", ", PrintEnd::semicolon);
  console.print_text(year + ".", PrintEnd::newline);
}

void show_date_line(Console& console) {
  write_date_line(console, current_date_text());
}

}  // namespace orv
