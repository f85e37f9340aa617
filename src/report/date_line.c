#include "report/date_line.h"

#include "base/single.h"
#include "base/text_digits.h"
#include "console/fatal.h"
#include "platform/platform.h"
#include "probes/weekday.h"

ORV_BEGIN

#define DATE_LINE_COLUMN 40
#define WEEKDAYS 7
#define MONTHS 12

const char MONTH_NAMES[MONTHS][MONTH_NAME_SIZE] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

/* The weekday names as the report stores them: a data list of quoted items in two lines,
   read in order into entries 1 to 7 of WEEKDAY_NAMES. */
static const char* const WEEKDAY_DATA[] = {
    "\"Sunday\", \"Monday\", \"Tuesday\", \"Wednesday\"",
    "\"Thursday\", \"Friday\", \"Saturday\"",
};
#define WEEKDAY_DATA_LINES 2

/* Indexed by the weekday number; entry 0, no weekday, is never filled and stays empty.
   Kept out of the stack frame: the eight texts are the largest working value of the line. */
static Text WEEKDAY_NAMES[WEEKDAYS + 1];

static void read_weekday_names(void) {
  int next = 1;
  orv_bool quoted = false;
  Text item;
  int line;
  item = text_of("");
  for (line = 0; line < WEEKDAY_DATA_LINES; ++line) {
    const char* chars = WEEKDAY_DATA[line];
    int i;
    for (i = 0; chars[i] != '\0' && next <= WEEKDAYS; ++i) {
      if (chars[i] != '"') {
        if (quoted) text_append_char(&item, chars[i]);
      } else if (quoted) {
        WEEKDAY_NAMES[next++] = item;
        item = text_of("");
        quoted = false;
      } else {
        quoted = true;
      }
    }
  }
}

/* The number that the leading decimal digits of the text stand for; 0 without any. The
   texts here have at most two characters. */
static int decimal_value(const Text* text) {
  int value = 0;
  int i;
  for (i = 0; i < (int)text->length && text->chars[i] >= '0' && text->chars[i] <= '9'; ++i) {
    value = value * 10 + (int)(text->chars[i] - '0');
  }
  return value;
}

static const char* month_name(Single month) {
  int number = 1;
  while (!single_equal(month, single_from_integer(number))) {
    if (number == MONTHS) raise_fatal(FATAL_CASE_ELSE_EXPECTED);
    ++number;
  }
  return MONTH_NAMES[number - 1];
}

/* The slice of the text appended to another. */
static void append_slice(Text* text, const Text* from, int start, int count) {
  Text part;
  part = text_slice(from, start, count);
  text_append(text, &part);
}

int date_text_weekday(const Text* date_text) {
  Text part;
  part = text_slice(date_text, 0, 2);
  append_slice(&part, date_text, 3, 2);
  append_slice(&part, date_text, 8, 2);
  return probe_weekday(&part);
}

const Text* weekday_name(int weekday) {
  read_weekday_names();
  return &WEEKDAY_NAMES[weekday];
}

Text current_date_text(void) {
  const DosDate today = dos_get_date();
  Text text;
  text = text_of("");
  append_decimal(&text, (unsigned)today.date.month, 2);
  text_append_char(&text, '-');
  append_decimal(&text, (unsigned)today.date.day, 2);
  text_append_char(&text, '-');
  append_decimal(&text, (unsigned)today.date.year, 4);
  return text;
}

void write_date_line(Console* console, const Text* date_text) {
  Text part;
  Text day;
  Text year;
  const char* name;
  int weekday;
  console_locate_column(console, DATE_LINE_COLUMN);
  part = text_slice(date_text, 0, 2);
  name = month_name(single_from_integer(decimal_value(&part)));
  day = text_slice(date_text, 3, 2);
  part = text_slice(&day, 0, 1);
  if (decimal_value(&part) == 0) {
    part = text_slice(&day, 1, 1);
    day = part;
  }
  year = text_slice(date_text, 6, 4);
  weekday = date_text_weekday(date_text);

  console_print_chars(console, "Today is ", PRINT_SEMICOLON);
  console_print_text(console, weekday_name(weekday), PRINT_SEMICOLON);
  console_print_chars(console, ", ", PRINT_SEMICOLON);
  part = text_of(name);
  text_append_char(&part, ' ');
  console_print_text(console, &part, PRINT_SEMICOLON);
  text_append_chars(&day, ", ", 2);
  console_print_text(console, &day, PRINT_SEMICOLON);
  text_append_char(&year, '.');
  console_print_text(console, &year, PRINT_NEWLINE);
}

void show_date_line(Console* console) {
  Text today;
  today = current_date_text();
  write_date_line(console, &today);
}

ORV_END
