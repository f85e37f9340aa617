#include "platform/linux/terminal/display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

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

void write_all(int output, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(output, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;  // a closed pipe or a full disk: nothing left to show it on
    written += static_cast<std::size_t>(count);
  }
}

void present(const simulated::Screen& screen, ScreenEnding ending) {
  std::fflush(stdout);
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  const TerminalCapabilities capabilities =
      detect_capabilities(read_terminal_environment(), terminal,
                          terminal ? terminal_size(STDOUT_FILENO) : TerminalSize{});
  const std::string bytes = encode_screen(screen, capabilities, ending);
  if (capabilities.style == DisplayStyle::plain) {
    write_all(STDOUT_FILENO, bytes);
    return;
  }
  const InterruptGuard guard;
  write_all(STDOUT_FILENO, bytes);
}

}  // namespace

void present_screen(const simulated::Screen& screen) {
  present(screen, ScreenEnding::prompt_below_cursor);
}

void present_screen_before_message(const simulated::Screen& screen) {
  present(screen, ScreenEnding::message_below_content);
}

bool terminal_is_monochrome() {
  return is_monochrome(read_terminal_environment());
}

}  // namespace orv::linux_host
