#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "linux/host/describe_host.h"
#include "linux/host/rules.h"
#include "report/run_report.h"
#include "support/screen_golden.h"
#include "support/source_files.h"
#include "support/test_machine.h"

namespace orv::linux_host {
namespace {

std::string date_line_of(const CalendarDate& date) {
  HostReadings readings;
  readings.date = date;
  testing::install_test_machine(machine_of(readings));
  run_report();
  const std::string row = testing::row_text(simulated::screen(), 23, 40);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// A clock set outside the years DOS keeps still gives a full report: its date, no weekday.
TEST(HostScreen, MissetClockPaintsTheDateWithoutAWeekday) {
  EXPECT_EQ(date_line_of(CalendarDate{2150, 6, 15}), "Today is , June 15, 2150.");
  EXPECT_EQ(date_line_of(CalendarDate{1970, 1, 1}), "Today is , January 1, 1970.");
  EXPECT_EQ(date_line_of(CalendarDate{2099, 12, 31}), "Today is Thursday, December 31, 2099.");
}

// The server fixture's whole report. Its drive and clock belong to the running process, so
// they are fixed here: a 100 MB drive with 30 MB free, January 2, 2024.
TEST(HostScreen, ServerReportMatchesItsGolden) {
  const std::string root = testing::source_path("tests/fixtures/hosts/server");
  Machine machine = describe_host(root.c_str());
  machine.disk = host::dos_disk_space(host::DriveSize{100 * 1024 * 1024, 30 * 1024 * 1024});
  machine.date = CalendarDate{2024, 1, 2};
  testing::install_test_machine(machine);
  run_report();
  EXPECT_TRUE(testing::matches_golden(simulated::screen(), "host_server"));
}

}  // namespace
}  // namespace orv::linux_host
