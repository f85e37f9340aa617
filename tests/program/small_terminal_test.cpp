// A terminal smaller than the report: the report is painted as it fits, and one line on
// standard error says what is not shown; a terminal large enough, a report from the
// cursor's line in 80 columns or more, and output that is no terminal get no such line.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/terminal_grid.h"
#include "support/terminal_run.h"

namespace orv {
namespace {

TEST(SmallTerminal, OneLineSaysWhatIsNotShown) {
  const std::string notice = "orvandelmuir: the window is ";
  const struct {
    int columns;
    int rows;
    const char* option;  // nullptr: none
    const char* term;
    std::string said;  // "" where nothing is said
  } cases[] = {
      {80, 25, nullptr, "xterm", ""},
      {132, 50, nullptr, "xterm", ""},
      {80, 24, nullptr, "xterm", ""},  // rows 24 and 25 hold nothing of the report
      {60, 20, nullptr, "xterm",
       notice + "60 x 20; the report needs 80 x 25: 6 rows and 20 columns are not shown\n"},
      {80, 20, nullptr, "xterm",
       notice + "80 x 20; the report needs 80 x 25: 6 rows are not shown\n"},
      {79, 25, nullptr, "xterm",
       notice + "79 x 25; the report needs 80 x 25: 1 column is not shown\n"},
      {80, 23, nullptr, "vt100",
       notice + "80 x 23; the report needs 80 x 25: 3 rows are not shown\n"},
      {80, 10, "--inline", "xterm", ""},
      {60, 20, "--inline", "xterm",
       notice + "60 x 20; the report needs 80 columns: 20 columns are not shown\n"},
      {60, 20, nullptr, "dumb", ""},  // plain text, which the terminal wraps and scrolls
  };
  const char* program = std::getenv("ORV_PROGRAM");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows) + " " + c.term +
                 (c.option != nullptr ? std::string(" ") + c.option : ""));
    testing::ChildSetup setup;
    setup.rows = c.rows;
    setup.columns = c.columns;
    setup.stderr_to_pipe = true;
    const testing::ChildRun run = testing::run_on_terminal(setup, [&] {
      setenv("TERM", c.term, 1);
      setenv("LANG", "C.UTF-8", 1);
      execl(program, program, "-m", "ibm-pc-at", c.option, static_cast<char*>(nullptr));
      _exit(127);
    });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.error_output;
    EXPECT_EQ(run.error_output, c.said);
    // The report is painted as before: a cleared terminal shows its top rows, the date
    // line where it fits.
    testing::TerminalGrid grid(c.rows, c.columns);
    grid.feed(run.terminal_output);
    if (c.option == nullptr && std::string(c.term) != "dumb") {
      EXPECT_EQ(grid.row_text(2).rfind("\u2551", 0), 0u) << grid.row_text(2);
      EXPECT_EQ(grid.lines_scrolled_off(), 0);
    }
  }
}

// Into a pipe the report is text of its full width, whatever the terminal beside it.
TEST(SmallTerminal, NothingIsSaidIntoAPipe) {
  const char* program = std::getenv("ORV_PROGRAM");
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  testing::ChildSetup setup;
  setup.rows = 20;
  setup.columns = 60;
  setup.stderr_to_pipe = true;
  const testing::ChildRun run = testing::run_on_terminal(setup, [&] {
    setenv("TERM", "xterm", 1);
    dup2(pipe_ends[1], STDOUT_FILENO);
    execl(program, program, "-m", "ibm-pc-at", static_cast<char*>(nullptr));
    _exit(127);
  });
  close(pipe_ends[1]);
  std::string piped;
  char buffer[4096];
  for (ssize_t count; (count = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    piped.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipe_ends[0]);
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  EXPECT_EQ(run.error_output, "");
  EXPECT_NE(piped.find("Total disk space"), std::string::npos) << piped;
}

}  // namespace
}  // namespace orv
