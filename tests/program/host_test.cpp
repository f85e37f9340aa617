#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/command_run.h"

namespace {

using orv::testing::CommandRun;
using orv::testing::run_command;

std::string trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// The report of the machine the tests run on, as plain text (its output is a pipe).
CommandRun run_host_report() {
  const char* program = std::getenv("ORV_PROGRAM");
  if (program == nullptr) return CommandRun{};
  return run_command(std::string("env -u ORVANDELMUIR_MACHINE -u ORVANDELMUIR_SCREEN '") + program +
                     "' </dev/null");
}

std::string line_with(const std::string& screen, const std::string& start) {
  std::size_t at = screen.find(start);
  if (at == std::string::npos) return "";
  return trimmed(screen.substr(at, screen.find('\n', at) - at));
}

TEST(HostEndToEnd, ReportsTodayAsDateDoes) {
  ASSERT_NE(std::getenv("ORV_PROGRAM"), nullptr) << "ORV_PROGRAM names the program under test";
  const std::string date_command = "LC_ALL=C date '+Today is %A, %B %-d, %Y.'";
  const std::string before = trimmed(run_command(date_command).output);
  const CommandRun report = run_host_report();
  const std::string after = trimmed(run_command(date_command).output);
  ASSERT_TRUE(WIFEXITED(report.status));
  EXPECT_EQ(WEXITSTATUS(report.status), 0) << report.output;
  const std::string date_line = line_with(report.output, "Today is");
  EXPECT_TRUE(date_line == before || date_line == after)
      << "report: " << date_line << "\ndate:   " << before;
}

// "6.12.0-rc1" shows as "DOS Version is  6.12": major and minor, the minor capped at 99, in
// the five places of "##.##".
std::string dos_version_line_for(const std::string& release) {
  unsigned major = 0;
  unsigned minor = 0;
  if (std::sscanf(release.c_str(), "%u.%u", &major, &minor) < 1) return "";
  char line[40];
  std::snprintf(line, sizeof line, "DOS Version is %5.2f",
                major + (minor > 99 ? 99 : minor) / 100.0);
  return line;
}

TEST(HostEndToEnd, ReportsTheKernelReleaseAsTheDosVersion) {
  ASSERT_NE(std::getenv("ORV_PROGRAM"), nullptr) << "ORV_PROGRAM names the program under test";
  const std::string release = trimmed(run_command("uname -r").output);
  const CommandRun report = run_host_report();
  ASSERT_TRUE(WIFEXITED(report.status));
  EXPECT_EQ(WEXITSTATUS(report.status), 0) << report.output;
  EXPECT_EQ(line_with(report.output, "DOS Version is"), dos_version_line_for(release)) << release;
}

}  // namespace
