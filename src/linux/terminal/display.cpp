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

int present(const simulated::Screen& screen, terminal::ScreenEnding ending,
            const terminal::Presentation& presentation) {
  if (std::fflush(stdout) != 0) return errno;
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
  return linux_output::write_all(STDOUT_FILENO, bytes.view());
}

}  // namespace

int present_screen(const simulated::Screen& screen, const terminal::Presentation& presentation) {
  return present(screen, terminal::ScreenEnding::prompt_below_cursor, presentation);
}

int present_screen_before_message(const simulated::Screen& screen,
                                  const terminal::Presentation& presentation) {
  return present(screen, terminal::ScreenEnding::message_below_content, presentation);
}

}  // namespace orv::linux_terminal
