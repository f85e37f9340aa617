#include "linux/terminal/display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "front/terminal/capabilities.h"
#include "front/terminal/encoder.h"
#include "linux/output/write_all.h"
#include "linux/terminal/interrupts.h"

namespace orv::linux_terminal {

namespace {

// The size the terminal reports; a terminal that reports none is taken as 80 x 25.
terminal::TerminalSize terminal_size(int terminal) {
  winsize size = {};
  if (ioctl(terminal, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return terminal::TerminalSize{size.ws_row, size.ws_col};
  }
  return terminal::TerminalSize{};
}

// The bytes of the screen shown, kept apart from the stack: with room for the largest
// screen there, every call below would fault in stack pages of its own. Placed with the
// large data, after all other data, so that it spreads nothing else over more pages.
[[gnu::section(".lbss")]] terminal::ScreenBytes g_screen_bytes;

// "1 row", "6 rows".
std::string count_of(int count, const char* one) {
  return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

// The rows and columns of the screen that a terminal of this size leaves out.
struct Cut {
  int rows = 0;
  int columns = 0;
};

// A window of R rows and C columns (R < 25, C < 80) shows R - 1 of the screen's 25 rows,
// its last being the prompt's, and C of its 80 columns. The rows count only where they
// leave out the report's own (down to its cursor, below which the prompt comes), so a
// window of 24 rows shows it all. From the cursor's line the terminal scrolls, so only
// columns can be left out.
Cut cut_of(const simulated::Screen& screen, terminal::TerminalSize size,
           terminal::Placement placement) {
  Cut cut;
  const int shown_rows = terminal::painted_rows(size);
  if (placement == terminal::Placement::cleared_terminal && shown_rows < screen.cursor_row) {
    cut.rows = simulated::SCREEN_ROWS - shown_rows;
  }
  cut.columns = simulated::SCREEN_COLUMNS - terminal::painted_columns(size);
  return cut;
}

// One line on standard error after the report: "the window is 60 x 20; the report needs
// 80 x 25: 6 rows and 20 columns are not shown".
void say_what_is_cut(const Cut& cut, terminal::TerminalSize size, terminal::Placement placement) {
  std::string what = cut.rows > 0 ? count_of(cut.rows, "row") : "";
  if (cut.columns > 0) what += (what.empty() ? "" : " and ") + count_of(cut.columns, "column");
  const bool several = (cut.rows > 0 && cut.columns > 0) || cut.rows > 1 || cut.columns > 1;
  const std::string columns = std::to_string(simulated::SCREEN_COLUMNS);
  const std::string needed = placement == terminal::Placement::cleared_terminal
                                 ? columns + " x " + std::to_string(simulated::SCREEN_ROWS)
                                 : columns + " columns";
  std::fprintf(stderr,
               "orvandelmuir: the window is %d x %d; the report needs %s: %s %s not shown\n",
               size.columns, size.rows, needed.c_str(), what.c_str(), several ? "are" : "is");
}

std::optional<Fault> present(const simulated::Screen& screen, terminal::ScreenEnding ending,
                             const terminal::Presentation& presentation) {
  if (std::fflush(stdout) != 0) return errno_fault(errno);
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  terminal::TerminalCapabilities capabilities = terminal::detect_capabilities(
      terminal::read_terminal_environment(), terminal,
      terminal ? terminal_size(STDOUT_FILENO) : terminal::TerminalSize{}, presentation.color);
  capabilities.monitor = presentation.monitor;
  terminal::ScreenBytes& bytes = g_screen_bytes;
  bytes.clear();
  terminal::encode_screen(screen, capabilities, ending, presentation.placement, bytes);
  if (!capabilities.cursor_control) return linux_output::write_all(STDOUT_FILENO, bytes.view());
  const InterruptGuard guard;
  std::optional<Fault> fault = linux_output::write_all(STDOUT_FILENO, bytes.view());
  if (fault || ending != terminal::ScreenEnding::prompt_below_cursor) return fault;
  const Cut cut = cut_of(screen, capabilities.size, presentation.placement);
  if (cut.rows > 0 || cut.columns > 0)
    say_what_is_cut(cut, capabilities.size, presentation.placement);
  return std::nullopt;
}

}  // namespace

std::optional<Fault> present_screen(const simulated::Screen& screen,
                                    const terminal::Presentation& presentation) {
  return present(screen, terminal::ScreenEnding::prompt_below_cursor, presentation);
}

std::optional<Fault> present_screen_before_message(const simulated::Screen& screen,
                                                   const terminal::Presentation& presentation) {
  return present(screen, terminal::ScreenEnding::message_below_content, presentation);
}

}  // namespace orv::linux_terminal
