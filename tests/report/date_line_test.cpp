#include "report/date_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/simulated/simulated_pc.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using simulated::screen;
using testing::row_text;

// Opens the console on a machine whose DOS clock stands at the date, with the cursor at
// the start of row 23 as the configuration panel leaves it.
class DateLineTest : public ::testing::Test {
 protected:
  void open_console_on(CalendarDate date) {
    Machine machine = default_machine();
    machine.date = date;
    testing::install_test_machine(machine);
    console_open(&console_);
    console_clear(&console_);
    console_locate(&console_, 23, 1);
  }

  // Row 23 holds exactly the line from column 40, the rest of the screen is blank, all
  // in 7 on 0, and the cursor stands at the start of row 24.
  void expect_line(const std::string& line) {
    EXPECT_EQ(row_text(screen(), 23, 40, 39 + static_cast<int>(line.size())), line);
    EXPECT_EQ(row_text(screen(), 23, 1, 39), std::string(39, ' '));
    EXPECT_EQ(row_text(screen(), 23, 40 + static_cast<int>(line.size())),
              std::string(41 - line.size(), ' '));
    for (int row = 1; row <= 25; ++row) {
      if (row != 23) {
        EXPECT_EQ(row_text(screen(), row), std::string(80, ' ')) << row;
      }
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(screen().at(row, column).attribute, 0x07) << row << "," << column;
      }
    }
    EXPECT_EQ(console_row(&console_), 24);
    EXPECT_EQ(console_column(&console_), 1);
  }

  // The date line as the report writes it for a date text.
  void write(const char* date_text) {
    const Text text = text_of(date_text);
    write_date_line(&console_, &text);
  }

  Console console_;
};

struct DateCase {
  CalendarDate date;
  std::string_view date_text;
  const char* line;
};

TEST_F(DateLineTest, SentenceForTodayFromTheClock) {
  const DateCase cases[] = {
      {{1988, 3, 5}, "03-05-1988", "Today is Saturday, March 5, 1988."},
      {{1988, 9, 28}, "09-28-1988", "Today is Wednesday, September 28, 1988."},
      {{1989, 12, 10}, "12-10-1989", "Today is Sunday, December 10, 1989."},
      {{1988, 10, 1}, "10-01-1988", "Today is Saturday, October 1, 1988."},
      {{2024, 1, 2}, "01-02-2024", "Today is Tuesday, January 2, 2024."},
      {{1988, 2, 29}, "02-29-1988", "Today is Monday, February 29, 1988."},
      {{2099, 12, 31}, "12-31-2099", "Today is Thursday, December 31, 2099."},
      {{1999, 1, 1}, "01-01-1999", "Today is Friday, January 1, 1999."},
      {{1980, 1, 20}, "01-20-1980", "Today is Sunday, January 20, 1980."},
      // With the rows above, every month at least once, so no two names can trade places.
      {{1990, 4, 1}, "04-01-1990", "Today is Sunday, April 1, 1990."},
      {{1991, 5, 31}, "05-31-1991", "Today is Friday, May 31, 1991."},
      {{1992, 6, 30}, "06-30-1992", "Today is Tuesday, June 30, 1992."},
      {{1993, 7, 4}, "07-04-1993", "Today is Sunday, July 4, 1993."},
      {{1994, 8, 15}, "08-15-1994", "Today is Monday, August 15, 1994."},
      {{1995, 11, 11}, "11-11-1995", "Today is Saturday, November 11, 1995."},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.date_text);
    open_console_on(c.date);
    const Text today = current_date_text();
    EXPECT_EQ(text_view(today), c.date_text);
    show_date_line(&console_);
    expect_line(c.line);
    EXPECT_EQ(simulated::clock_date().year, c.date.year);
    EXPECT_EQ(simulated::clock_date().month, c.date.month);
    EXPECT_EQ(simulated::clock_date().day, c.date.day);
  }
}

TEST_F(DateLineTest, NoWeekdayLeavesTheNameOut) {
  open_console_on({1989, 6, 15});
  write("02-29-1989");
  expect_line("Today is , February 29, 1989.");
}

TEST_F(DateLineTest, MonthOutsideTheYearStopsBeforeWriting) {
  for (const char* date_text : {"13-01-1988", "00-01-1988", "AB-01-1988"}) {
    SCOPED_TRACE(date_text);
    open_console_on({1988, 6, 15});
    EXPECT_FATAL(write(date_text), 39);
    EXPECT_EQ(row_text(screen(), 23), std::string(80, ' '));
    EXPECT_EQ(simulated::service_log().set_date, 0);
  }
}

}  // namespace
}  // namespace orv
