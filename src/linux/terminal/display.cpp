#include "platform/linux/terminal/display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/linux/output/write_all.h"
#include "platform/linux/terminal/capabilities.h"
#include "platform/linux/terminal/encoder.h"
#include "platform/linux/terminal/interrupts.h"

namespace orv::linux_host {

namespace {

// The size the terminal reports; a terminal that reports none is taken as 80 x 25.
TerminalSize terminal_size(int terminal) {
  winsize size = {};
  if (ioctl(terminal, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return TerminalSize{size.ws_row, size.ws_col};
  }
  return TerminalSize{};
}

int present(const simulated::Screen& screen, ScreenEnding ending,
            const Presentation& presentation) {
  if (std::fflush(stdout) != 0) return errno;
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  TerminalCapabilities capabilities = detect_capabilities(
      read_terminal_environment(), terminal,
      terminal ? terminal_size(STDOUT_FILENO) : TerminalSize{}, presentation.color);
  capabilities.phosphor = presentation.phosphor;
  const std::string bytes = encode_screen(screen, capabilities, ending, presentation.placement);
  if (!capabilities.cursor_control) return write_all(STDOUT_FILENO, bytes);
  const InterruptGuard guard;
  return write_all(STDOUT_FILENO, bytes);
}

}  // namespace

int present_screen(const simulated::Screen& screen, const Presentation& presentation) {
  return present(screen, ScreenEnding::prompt_below_cursor, presentation);
}

int present_screen_before_message(const simulated::Screen& screen,
                                  const Presentation& presentation) {
  return present(screen, ScreenEnding::message_below_content, presentation);
}

bool terminal_is_monochrome(ColorChoice color) {
  return is_monochrome(read_terminal_environment(), color);
}

}  // namespace orv::linux_host
