// The program and its fatal stop run in child processes whose terminal is a
// pseudo-terminal; a real terminal emulator reads what they write.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "front/commands/profile_file.h"
#include "front/terminal/cp437.h"
#include "linux/terminal/display.h"
#include "linux/terminal/fatal_stop.h"
#include "linux/terminal/interrupts.h"
#include "platform/platform.h"
#include "report/run_report.h"
#include "support/case_names.h"
#include "support/command_run.h"
#include "support/profile_text.h"
#include "support/screen_golden.h"
#include "support/source_files.h"
#include "support/terminal_expectations.h"
#include "support/terminal_grid.h"
#include "support/terminal_run.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using testing::ChildRun;
using testing::ChildSetup;
using testing::run_on_terminal;
using testing::TerminalGrid;

void set_terminal_environment(const char* term, const char* colorterm, const char* no_color) {
  setenv("TERM", term, 1);
  setenv("COLORTERM", colorterm, 1);
  setenv("NO_COLOR", no_color, 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
}

bool same_modes(const termios& a, const termios& b) {
  return a.c_lflag == b.c_lflag && a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

std::string image_path(const std::string& name) {
  return (std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/orv_" + name +
          "_" + std::to_string(getpid()) + ".bin");
}

struct ProgramCase {
  const char* name;
  const char* term;
  const char* colorterm;
  const char* no_color;
  int rows;
  int columns;
  terminal::DisplayStyle style;
  const char* option = nullptr;  // one option for the program, if any
};

void PrintTo(const ProgramCase& terminal, std::ostream* out) {
  *out << terminal.name;
}

class ProgramOnTerminal : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramOnTerminal, TerminalShowsTheFinalScreenWithThePromptLineBelow) {
  const ProgramCase& terminal = GetParam();
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string image = image_path(terminal.name);
  ChildSetup setup;
  setup.rows = terminal.rows;
  setup.columns = terminal.columns;
  // A small terminal's notice goes there (small_terminal_test.cpp).
  setup.stderr_to_pipe = true;
  const ChildRun run = run_on_terminal(setup, [&] {
    set_terminal_environment(terminal.term, terminal.colorterm, terminal.no_color);
    setenv("ORVANDELMUIR_SCREEN", image.c_str(), 1);
    execl(program, program, terminal.option, static_cast<char*>(nullptr));
    _exit(127);
  });
  const simulated::Screen screen = testing::read_screen_image(image);
  std::remove(image.c_str());

  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.terminal_output;
  TerminalGrid grid(terminal.rows, terminal.columns);
  grid.feed(run.terminal_output);
  const int painted = terminal.rows >= 25 ? 25 : terminal.rows - 1;
  EXPECT_TRUE(testing::shows_screen(grid, screen, painted, terminal.style));
  EXPECT_EQ(grid.lines_scrolled_off(), 0);
  EXPECT_EQ(grid.cursor_row(), std::min(24, terminal.rows));
  EXPECT_EQ(grid.cursor_column(), 1);
  EXPECT_TRUE(grid.cursor_visible());
  EXPECT_TRUE(same_modes(run.modes_after, run.modes_before));
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, ProgramOnTerminal,
    ::testing::Values(
        ProgramCase{"Truecolour", "xterm-256color", "truecolor", "", 25, 80,
                    terminal::DisplayStyle::truecolor},
        ProgramCase{"SixteenColours", "xterm", "", "", 25, 80, terminal::DisplayStyle::ansi16},
        ProgramCase{"NoColor", "xterm-256color", "truecolor", "1", 25, 80,
                    terminal::DisplayStyle::monochrome},
        ProgramCase{"Vt100", "vt100", "", "", 25, 80, terminal::DisplayStyle::monochrome},
        ProgramCase{"Small60x20", "xterm-256color", "truecolor", "", 20, 60,
                    terminal::DisplayStyle::truecolor},
        ProgramCase{"ColorNever", "xterm-256color", "truecolor", "", 25, 80,
                    terminal::DisplayStyle::monochrome, "--color=never"}),
    testing::CaseName());

// The program run with --inline after the text above was written to its terminal, and
// the screen it painted.
struct InlineRun {
  ChildRun run;
  simulated::Screen screen;
};

InlineRun run_inline(const std::string& above, const char* term, const char* colorterm) {
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string image = image_path("inline");
  InlineRun result;
  result.run = run_on_terminal(ChildSetup{}, [&] {
    set_terminal_environment(term, colorterm, "");
    if (write(STDOUT_FILENO, above.data(), above.size()) < 0) _exit(126);
    execl(program, program, "--inline", "--screen", image.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  });
  result.screen = testing::read_screen_image(image);
  std::remove(image.c_str());
  return result;
}

// Rows 1 to 23 of the report from the grid's row first on.
void expect_report_rows_from(const TerminalGrid& grid, int first, const simulated::Screen& screen) {
  for (int row = 1; row <= 23; ++row) {
    std::string line;
    for (int column = 1; column <= 80; ++column)
      line += terminal::cp437_to_utf8(screen.at(row, column).glyph);
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(grid.row_text(first + row - 1), line) << "report row " << row;
  }
}

// As from a shell's start-up file: the report comes below what the terminal already shows,
// in colour, and the prompt follows on the next line.
TEST(ProgramInline, PaintsBelowTheTextAboveWithoutClearing) {
  const InlineRun inline_run = run_inline("shell start-up\r\n", "xterm-256color", "truecolor");
  const ChildRun& run = inline_run.run;
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.terminal_output;
  EXPECT_EQ(run.terminal_output.find("\x1b[2J"), std::string::npos) << "the terminal was cleared";
  TerminalGrid grid(25, 80);
  grid.feed(run.terminal_output);
  EXPECT_EQ(grid.row_text(1), "shell start-up");
  expect_report_rows_from(grid, 2, inline_run.screen);
  EXPECT_FALSE(testing::is_default_colour(grid.cell(3, 40).foreground)) << "the title in colour";
  EXPECT_EQ(grid.lines_scrolled_off(), 0);
  EXPECT_EQ(grid.cursor_row(), 25);
  EXPECT_EQ(grid.cursor_column(), 1);
  EXPECT_TRUE(grid.cursor_visible());
}

// Lower on the terminal the report scrolls it; no row of the report is lost, and the text
// above goes up with it.
TEST(ProgramInline, ScrollsTheTerminalAsNeeded) {
  std::string above;
  for (int line = 1; line <= 20; ++line) above += "line " + std::to_string(line) + "\r\n";
  const InlineRun inline_run = run_inline(above, "xterm", "");
  ASSERT_TRUE(WIFEXITED(inline_run.run.status) && WEXITSTATUS(inline_run.run.status) == 0);
  TerminalGrid grid(25, 80);
  grid.feed(inline_run.run.terminal_output);
  EXPECT_EQ(grid.lines_scrolled_off(), 19);
  EXPECT_EQ(grid.row_text(1), "line 20");
  expect_report_rows_from(grid, 2, inline_run.screen);
  EXPECT_EQ(grid.cursor_row(), 25);
}

TEST(ProgramThroughPipe, PlainTextOfTheScreenWithoutAnyEscape) {
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string image = image_path("piped");
  const std::string command =
      "TERM=xterm-256color COLORTERM=truecolor LANG=C.UTF-8 LC_ALL= "
      "ORVANDELMUIR_SCREEN=" +
      image + " " + program;
  const testing::CommandRun run = testing::run_command(command);
  const std::string& output = run.output;
  EXPECT_EQ(run.status, 0);
  const simulated::Screen screen = testing::read_screen_image(image);
  std::remove(image.c_str());

  EXPECT_EQ(output.find('\x1b'), std::string::npos);
  // Each row a line of Unicode text without its trailing blanks; no lines after the last
  // row that holds text.
  std::string expected;
  std::string blank_rows;
  for (int row = 1; row <= 25; ++row) {
    std::string line;
    for (int column = 1; column <= 80; ++column)
      line += terminal::cp437_to_utf8(screen.at(row, column).glyph);
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      blank_rows += '\n';
    } else {
      expected += blank_rows + line + '\n';
      blank_rows.clear();
    }
  }
  EXPECT_EQ(output, expected);
}

// An image or a picture is never written to a terminal, whatever name leads there: the
// run is refused as a bad invocation before anything is painted.
TEST(OutputOnTerminal, ImageOrPictureToATerminalIsRefusedAsABadInvocation) {
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string link = image_path("tty_link");
  symlink("/dev/tty", link.c_str());
  const struct {
    const char* option;
    std::string name;
    const char* what;
  } cases[] = {
      {"--screen", "-", "the screen image"},
      {"--screen", "/dev/tty", "the screen image"},
      {"--screen", "/dev/stdout", "the screen image"},
      {"--screen", "/dev/stderr", "the screen image"},
      {"--screen", "/dev/fd/2", "the screen image"},
      {"--screen", "/proc/self/fd/1", "the screen image"},
      {"--screen", link, "the screen image"},
      {"--png", "/dev/tty", "the picture"},
      {"--png", "-", "the picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildRun run = run_on_terminal(ChildSetup{}, [&] {
      execl(program, program, c.option, c.name.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    });
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2) << run.status;
    EXPECT_EQ(run.terminal_output, std::string("orvandelmuir: '") + c.option + "': " + c.what +
                                       " is not written to a terminal\r\nTry 'orvandelmuir "
                                       "--help'.\r\n");
  }
  std::remove(link.c_str());
}

// A profile typed at the terminal is read to its end (Ctrl-D), named as "-" or as the
// terminal that standard input is, which standard output may be too.
TEST(ProfileTypedAtTheTerminal, IsReadThroughEveryNameOfStandardInput) {
  const char* program = std::getenv("ORV_PROGRAM");
  for (const char* name : {"-", "/dev/stdin", "/proc/self/fd/0"}) {
    SCOPED_TRACE(name);
    ChildSetup setup;
    setup.answers = {{"", 0, testing::worked_example_profile() + "\x04"}};
    const ChildRun run = run_on_terminal(setup, [&] {
      set_terminal_environment("xterm-256color", "truecolor", "");
      execl(program, program, "-m", name, static_cast<char*>(nullptr));
      _exit(127);
    });
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.terminal_output;
    TerminalGrid grid(25, 80);
    grid.feed(run.terminal_output);
    EXPECT_NE(grid.row_text(23).find("September 28, 1988"), std::string::npos) << grid.row_text(23);
  }
}

// The shipped machines that start in a mode the report must switch away from (40-column
// colour, 80-column black and white): the end sets that mode again, and what the user
// gets (the terminal, the pipe, the screen image) is the report as it stood complete.
class MachineStartingInAnotherMode : public ::testing::TestWithParam<const char*> {};

TEST_P(MachineStartingInAnotherMode, TerminalPipeAndImageHoldTheReport) {
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string profile = testing::source_path(std::string("machines/") + GetParam() + ".ini");
  const OrFault<Machine> machine = commands::load_machine(profile);
  ASSERT_TRUE(machine) << fault_line(machine.fault());
  testing::install_test_machine(*machine);
  run_report();
  ASSERT_EQ(simulated::screen().mode, machine->start_mode) << "the start mode was set again";
  simulated::Screen report = simulated::report_screen();
  ASSERT_EQ(testing::row_text(report, 6, 5, 22), "Color Bar Display:");

  const std::string image = image_path(std::string("start_mode_") + GetParam());
  const testing::CommandRun piped =
      testing::run_command("LANG=C.UTF-8 LC_ALL= ORVANDELMUIR_SCREEN=" + image +
                           " ORVANDELMUIR_MACHINE=" + profile + " " + program);
  EXPECT_EQ(piped.status, 0);
  EXPECT_NE(piped.output.find("Color Bar Display:"), std::string::npos) << piped.output;
  EXPECT_NE(piped.output.find("Computer configuration:"), std::string::npos) << piped.output;
  simulated::Screen saved = testing::read_screen_image(image);
  std::remove(image.c_str());
  saved.cursor_row = report.cursor_row;
  saved.cursor_column = report.cursor_column;
  EXPECT_TRUE(testing::screens_match(report, saved));

  const ChildRun run = run_on_terminal(ChildSetup{}, [&] {
    set_terminal_environment("xterm-256color", "truecolor", "");
    setenv("ORVANDELMUIR_MACHINE", profile.c_str(), 1);
    unsetenv("ORVANDELMUIR_SCREEN");
    // The 5150's monochrome monitor shown as a colour one, whose look the grid is read for.
    execl(program, program, "--monitor=colour", static_cast<char*>(nullptr));
    _exit(127);
  });
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.terminal_output;
  TerminalGrid grid(25, 80);
  grid.feed(run.terminal_output);
  EXPECT_TRUE(testing::shows_screen(grid, report, 25, terminal::DisplayStyle::truecolor));
  EXPECT_EQ(grid.cursor_row(), 24);
}

INSTANTIATE_TEST_SUITE_P(ShippedMachines, MachineStartingInAnotherMode,
                         ::testing::Values("ibm-pc-5150", "ibm-pcjr-4860"), testing::CaseName());

TEST(MonochromeMonitorOnTerminal, PhosphorFromTheEnvironment) {
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string profile = testing::source_path("machines/ibm-pc-xt-5160.ini");
  const auto run_with = [&](const char* phosphor) {
    ChildSetup setup;
    setup.stderr_to_pipe = true;
    return run_on_terminal(setup, [&] {
      set_terminal_environment("xterm-256color", "truecolor", "");
      setenv("ORVANDELMUIR_MACHINE", profile.c_str(), 1);
      setenv("ORVANDELMUIR_PHOSPHOR", phosphor, 1);
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    });
  };
  const ChildRun amber = run_with("amber");
  ASSERT_TRUE(WIFEXITED(amber.status) && WEXITSTATUS(amber.status) == 0) << amber.error_output;
  TerminalGrid grid(25, 80);
  grid.feed(amber.terminal_output);
  const VTermColor text = grid.cell(6, 5).foreground;  // "Color Bar Display:", normal shade
  ASSERT_TRUE(VTERM_COLOR_IS_RGB(&text));
  EXPECT_EQ((std::vector<int>{text.rgb.red, text.rgb.green, text.rgb.blue}),
            (std::vector<int>{0xCC, 0x88, 0x00}));

  const ChildRun blue = run_with("blue");
  EXPECT_TRUE(WIFEXITED(blue.status) && WEXITSTATUS(blue.status) == 2);
  // Worded as the fault of the option is.
  EXPECT_EQ(blue.error_output,
            "orvandelmuir: invalid value 'blue' for ORVANDELMUIR_PHOSPHOR (colour, green, amber, "
            "white or lcd)\nTry 'orvandelmuir --help'.\n");
  EXPECT_EQ(blue.terminal_output, "") << "something was painted";
}

constexpr char FATAL_MESSAGE[] = "Illegal function call in module ORVANDEL at address 0000:1A2B";

// A report stopped after its colour bar heading.
simulated::Screen stopped_screen() {
  simulated::Screen screen;
  const std::string heading = "Color Bar Display:";
  for (std::size_t i = 0; i < heading.size(); ++i) {
    screen.cells[5][4 + i] = simulated::Cell{static_cast<std::uint8_t>(heading[i]), 0x07};
  }
  return screen;
}

void stop_fatally() {
  set_terminal_environment("xterm-256color", "truecolor", "");
  linux_terminal::present_screen_before_message(stopped_screen(), terminal::Presentation{});
  linux_terminal::finish_fatal_stop(5, FATAL_MESSAGE);
}

TEST(FatalStopOnTerminal, MessageBelowTheScreenThenOneKeyThenTheErrorStatus) {
  ChildSetup setup;
  setup.answers = {{KEY_PROMPT, 0, "\x1b[A"}};  // a key that sends several bytes
  const ChildRun run = run_on_terminal(setup, stop_fatally);

  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 5);
  TerminalGrid grid(25, 80);
  grid.feed(run.terminal_output);
  EXPECT_EQ(grid.row_text(6), "    Color Bar Display:");
  EXPECT_EQ(grid.row_text(7), FATAL_MESSAGE);
  EXPECT_EQ(grid.row_text(8), KEY_PROMPT);
  EXPECT_EQ(grid.cursor_row(), 9) << "the shell's prompt needs a fresh line";
  EXPECT_EQ(grid.cursor_column(), 1);
  EXPECT_TRUE(grid.cursor_visible());
  EXPECT_TRUE(same_modes(run.modes_after, run.modes_before)) << "terminal modes not restored";
}

TEST(FatalStopOnTerminal, MessageGoesToStandardError) {
  ChildSetup setup;
  setup.stderr_to_pipe = true;
  setup.answers = {{KEY_PROMPT, 0, "y"}};
  const ChildRun run = run_on_terminal(setup, stop_fatally);

  EXPECT_EQ(run.error_output, std::string("\n") + FATAL_MESSAGE + "\n");
  EXPECT_EQ(run.terminal_output.find(FATAL_MESSAGE), std::string::npos);
  TerminalGrid grid(25, 80);
  grid.feed(run.terminal_output);
  EXPECT_EQ(grid.row_text(6), "    Color Bar Display:") << "the prompt overwrote the screen";
  EXPECT_EQ(grid.row_text(7), KEY_PROMPT);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 5);
}

TEST(FatalStopOnTerminal, NoKeyWaitWhenInputIsNotATerminal) {
  ChildSetup setup;
  setup.stdin_is_terminal = false;
  const ChildRun run = run_on_terminal(setup, stop_fatally);

  EXPECT_EQ(run.terminal_output.find(KEY_PROMPT), std::string::npos);
  EXPECT_NE(run.terminal_output.find(FATAL_MESSAGE), std::string::npos);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 5);
}

TEST(FatalStopOnTerminal, InterruptedKeyWaitGivesTheTerminalBack) {
  struct Case {
    const char* typed;  // through the terminal's interrupt or quit key, or
    int sent;           // sent to the process
    int ending_signal;
  };
  const Case cases[] = {{"\x03", 0, SIGINT},    {"\x1c", 0, SIGQUIT},       {"", SIGTERM, SIGTERM},
                        {"", SIGHUP, SIGHUP},   {"", SIGUSR1, SIGUSR1},     {"", SIGUSR2, SIGUSR2},
                        {"", SIGALRM, SIGALRM}, {"", SIGVTALRM, SIGVTALRM}, {"", SIGPROF, SIGPROF},
                        {"", SIGPIPE, SIGPIPE}, {"", SIGXCPU, SIGXCPU},     {"", SIGXFSZ, SIGXFSZ}};
  for (const Case& interruption : cases) {
    ChildSetup setup;
    setup.answers = {{KEY_PROMPT, interruption.sent, interruption.typed}};
    const ChildRun run = run_on_terminal(setup, [] {
      const rlimit no_core_file{0, 0};
      setrlimit(RLIMIT_CORE, &no_core_file);
      stop_fatally();
    });

    const int expected = interruption.ending_signal;
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == expected)
        << "signal " << expected << ", status " << run.status;
    EXPECT_TRUE(same_modes(run.modes_after, run.modes_before)) << "signal " << expected;
    TerminalGrid grid(25, 80);
    grid.feed(run.terminal_output);
    EXPECT_TRUE(grid.cursor_visible()) << "signal " << expected;
  }
}

// Started under nohup: the hangup does not end the key wait, the key does.
TEST(FatalStopOnTerminal, IgnoredHangupLeavesTheKeyWaitRunning) {
  ChildSetup setup;
  setup.answers = {{KEY_PROMPT, SIGHUP, "y"}};
  const ChildRun run = run_on_terminal(setup, [] {
    signal(SIGHUP, SIG_IGN);
    stop_fatally();
  });

  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 5) << "status " << run.status;
  EXPECT_TRUE(same_modes(run.modes_after, run.modes_before)) << "terminal modes not restored";
}

// Standard input in non-blocking mode: the wait still takes exactly one key.
TEST(FatalStopOnTerminal, NonBlockingInputStillWaitsForAKey) {
  ChildSetup setup;
  setup.answers = {{KEY_PROMPT, 0, "y\n"}};
  const ChildRun run = run_on_terminal(setup, [] {
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    stop_fatally();
  });

  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 5) << "status " << run.status;
  EXPECT_TRUE(run.answered) << "the wait ended before the key";
  EXPECT_EQ(run.unread_input, 0) << "the key was left for the shell";
  EXPECT_TRUE(same_modes(run.modes_after, run.modes_before)) << "terminal modes not restored";
}

// The terminal's output stopped (Ctrl-S), then SIGTERM: the program ends at once, its
// modes given back, whether it waits for a key or holds the guard that any painting holds.
TEST(FatalStopOnTerminal, SignalEndsTheProgramWhileTheTerminalsOutputIsStopped) {
  const struct {
    const char* name;
    const char* shown;  // the output is stopped once the child has written this
    void (*body)();
  } cases[] = {
      {"key wait", KEY_PROMPT, stop_fatally},
      {"painting", "painting",
       [] {
         const linux_terminal::InterruptGuard guard;
         if (write(STDOUT_FILENO, "painting", 8) != 8) _exit(126);
         pause();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChildSetup setup;
    setup.answers = {{c.shown, 0, "\x13"}, {"", SIGTERM, ""}};
    const auto start = std::chrono::steady_clock::now();
    const ChildRun run = run_on_terminal(setup, c.body);

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGTERM)
        << "status " << run.status;
    EXPECT_TRUE(same_modes(run.modes_after, run.modes_before)) << "terminal modes not restored";
  }
}

// A small job-control shell: it runs the fatal stop as a foreground job of its own, and
// when Ctrl-Z stops the job it checks that the job gave the terminal's modes back, sets
// them as a shell does and continues the job in the foreground (fg). It ends with the
// job's status, or 99 when the job kept its own modes while stopped. As a shell does, both
// sides put the job in the foreground, so the job never sets its modes from the background.
[[noreturn]] void fatal_stop_as_a_job() {
  termios shell_modes;
  tcgetattr(STDIN_FILENO, &shell_modes);
  signal(SIGTTOU, SIG_IGN);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    signal(SIGTTOU, SIG_DFL);
    stop_fatally();
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  int status = 0;
  while (waitpid(job, &status, WUNTRACED) == job && WIFSTOPPED(status)) {
    tcsetpgrp(STDIN_FILENO, getpgrp());
    termios stopped_modes;
    tcgetattr(STDIN_FILENO, &stopped_modes);
    if (!same_modes(stopped_modes, shell_modes)) _exit(99);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes);
    tcsetpgrp(STDIN_FILENO, job);
    kill(-job, SIGCONT);
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

TEST(FatalStopOnTerminal, KeyWaitTakesOneKeyAgainAfterStopAndContinue) {
  ChildSetup setup;
  // Ctrl-Z; after fg the prompt shows again, and one key without a line end ends the wait.
  setup.answers = {{KEY_PROMPT, 0, "\x1a"}, {KEY_PROMPT, 0, "y"}};
  const ChildRun run = run_on_terminal(setup, fatal_stop_as_a_job);

  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 5) << "status " << run.status;
  EXPECT_TRUE(run.answered) << run.terminal_output;
  EXPECT_EQ(run.unread_input, 0);
  EXPECT_TRUE(same_modes(run.modes_after, run.modes_before)) << "terminal modes not restored";
}

// A tmux server of its own, with one window running a shell (sh, or the one given), for
// the length of a test.
class TmuxShell {
 public:
  // Each shell has a server of its own: one that is still going away never takes the next
  // one's commands.
  explicit TmuxShell(const std::string& shell = "sh")
      : socket_(image_path("tmux") + "." + std::to_string(++shells_started_) + ".sock") {
    tmux("-f /dev/null new-session -d -x 80 -y 25 \"env PS1='$ ' LANG=C.UTF-8 NO_COLOR= " + shell +
         "\" \\; set-option -g status off");
  }
  ~TmuxShell() { tmux("kill-server"); }

  std::string tmux(const std::string& arguments) const {
    return testing::run_command("tmux -S " + socket_ + " " + arguments + " 2>&1").output;
  }

  // The pane's rows as text, row 1 first.
  std::vector<std::string> rows() const {
    std::vector<std::string> lines;
    std::istringstream text(tmux("capture-pane -p"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    lines.resize(25);
    return lines;
  }

  const std::string& socket() const { return socket_; }

  // The pane's text once it holds the text the given times, or after 10 seconds whatever
  // it holds.
  std::string text_once_it_holds(const std::string& text, int times = 1) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string pane = tmux("capture-pane -p");
    while (count_of(pane, text) < times && std::chrono::steady_clock::now() < deadline) {
      usleep(20000);
      pane = tmux("capture-pane -p");
    }
    return pane;
  }

  static int count_of(const std::string& pane, const std::string& text) {
    int count = 0;
    for (std::size_t at = pane.find(text); at != std::string::npos; at = pane.find(text, at + 1))
      ++count;
    return count;
  }

 private:
  static inline int shells_started_ = 0;
  std::string socket_;
};

TEST(ProgramInTmux, ReportStaysReadableAboveTheShellsNextPrompt) {
  const char* program = std::getenv("ORV_PROGRAM");
  const std::string image = image_path("tmux");
  TmuxShell shell;
  shell.tmux("send-keys 'ORVANDELMUIR_SCREEN=" + image + " " + program + "' Enter");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (shell.rows()[23] != "$" && std::chrono::steady_clock::now() < deadline) {
    usleep(20000);
  }
  const simulated::Screen screen = testing::read_screen_image(image);
  std::remove(image.c_str());

  const std::vector<std::string> rows = shell.rows();
  for (int row = 1; row <= 23; ++row) {
    std::string line;
    for (int column = 1; column <= 80; ++column)
      line += terminal::cp437_to_utf8(screen.at(row, column).glyph);
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(rows[row - 1], line) << "row " << row;
  }
  EXPECT_EQ(rows[23], "$") << "the prompt comes up on row 24";
  EXPECT_EQ(shell.tmux("display -p '#{cursor_x},#{cursor_y} #{cursor_flag} #{wrap_flag}'"),
            "2,23 1 1\n")
      << "cursor after the prompt, shown, auto-wrap on";

  // What a user attached to the session sees, colours included.
  ChildSetup setup;
  const ChildRun attached = run_on_terminal(setup, [&] {
    setenv("TERM", "xterm-256color", 1);
    execlp("timeout", "timeout", "1", "tmux", "-S", shell.socket().c_str(), "attach", "-r",
           static_cast<char*>(nullptr));
    _exit(127);
  });
  // The client clears its terminal when it is ended; what it showed before counts.
  const std::string& drawn = attached.terminal_output;
  TerminalGrid grid(25, 80);
  grid.feed(drawn.substr(0, drawn.rfind("\x1b[H\x1b[2J")));
  // Inside tmux TERM is tmux-256color: the nearest entries of the 256-colour palette.
  EXPECT_TRUE(testing::shows_screen(grid, screen, 23, terminal::DisplayStyle::ansi256));
}

// The key wait under a real interactive shell's job control (set -b: a job that stops is
// reported at once). Whenever the job comes back to the foreground the prompt shows again
// and one key, never echoed, ends the wait; in the background the job stops for terminal
// input and takes nothing of the shell's command lines; afterwards the shell reads its next
// command line whole.
TEST(FatalStopInShell, KeyWaitComesBackToTheForegroundWithEveryJobControlStep) {
  const std::string stop = ORV_FATAL_STOP_PATH;
  struct Step {
    std::string keys;      // tmux send-keys arguments
    std::string then_see;  // the pane's text after them ...
    int times;             // ... this many times
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"Ctrl-Z, fg",
       {{"'" + stop + "' Enter", KEY_PROMPT, 1},
        {"C-z", "Stopped", 1},
        {"fg Enter", KEY_PROMPT, 2}}},
      {"Ctrl-Z, bg, fg",
       {{"'" + stop + "' Enter", KEY_PROMPT, 1},
        {"C-z", "Stopped", 1},
        {"bg Enter", "Stopped", 2},
        {"fg Enter", KEY_PROMPT, 2}}},
      {"started with &, fg",
       {{"'" + stop + " &' Enter", "Stopped", 1}, {"fg Enter", KEY_PROMPT, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxShell shell("bash --norc --noprofile -i");
    shell.tmux("send-keys 'set -b' Enter");
    shell.text_once_it_holds("$ set -b\n$");
    for (const Step& step : c.steps) {
      shell.tmux("send-keys " + step.keys);
      const std::string pane = shell.text_once_it_holds(step.then_see, step.times);
      ASSERT_EQ(TmuxShell::count_of(pane, step.then_see), step.times) << step.keys << ":\n" << pane;
    }
    shell.tmux("send-keys x");
    shell.text_once_it_holds(std::string(KEY_PROMPT) + "\n$");  // the shell's prompt, trimmed
    shell.tmux("send-keys 'echo status=$?' Enter");
    const std::string pane = shell.text_once_it_holds("status=5\n");
    EXPECT_NE(pane.find(std::string(KEY_PROMPT) + "\n$ echo status=$?\nstatus=5\n"),
              std::string::npos)
        << "the key was echoed, or the command line was not read whole:\n"
        << pane;
  }
}

}  // namespace
}  // namespace orv
