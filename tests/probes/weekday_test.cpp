#include "probes/weekday.h"

#include <gtest/gtest.h>

#include "platform/simulated/simulated_pc.h"
#include "support/test_machine.h"

namespace orv {
namespace {

struct ProbeCase {
  const char* text;
  CalendarDate kept;
  int weekday;
};

// The probe of the date text on the test machine whose DOS clock keeps the date.
int probe_with_kept_date(const char* date_text, CalendarDate kept) {
  Machine machine = default_machine();
  machine.date = kept;
  testing::install_test_machine(machine);
  const Text text = text_of(date_text);
  return probe_weekday(&text);
}

TEST(ProbeWeekday, FindsTheWeekdayByTheClockAndRestoresTheKeptDate) {
  const ProbeCase cases[] = {
      {"093088", {1988, 6, 15}, 6},  // Friday
      {"022988", {1988, 6, 15}, 2},  // leap day, Monday
      {"022989", {1989, 6, 15}, 0},  // no leap day in 1989
      {"130188", {1988, 6, 15}, 0},  // month 13
      {"010524", {2024, 3, 1}, 6},   // the year counts from the kept century
      {"010100", {2000, 7, 4}, 7},   // Saturday
      {"123179", {1988, 6, 15}, 0},  // 1979 is before the DOS clock's first year
      {"AB0188", {1988, 6, 15}, 0},  // month field 188
      {"0101/9", {2024, 3, 1}, 6},   // year field 255 counts as -1: January 1, 1999
  };
  for (const ProbeCase& c : cases) {
    EXPECT_EQ(probe_with_kept_date(c.text, c.kept), c.weekday) << c.text;
    const CalendarDate after = simulated::clock_date();
    EXPECT_EQ(after.year, c.kept.year) << c.text;
    EXPECT_EQ(after.month, c.kept.month) << c.text;
    EXPECT_EQ(after.day, c.kept.day) << c.text;
    EXPECT_EQ(simulated::service_log().set_date, 2) << c.text;
  }
}

TEST(ProbeWeekday, WrongLengthCallsNoService) {
  for (const char* text : {"12318", "12-31-88", ""}) {
    EXPECT_EQ(probe_with_kept_date(text, {1988, 6, 15}), 0) << text;
    EXPECT_EQ(simulated::service_log().get_date, 0) << text;
    EXPECT_EQ(simulated::service_log().set_date, 0) << text;
  }
}

}  // namespace
}  // namespace orv
