#include "platform/linux/terminal/key_wait.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/linux/terminal/interrupts.h"

namespace orv::linux_host {

void prompt_and_wait_for_key(int terminal, std::string_view prompt) {
  termios saved;
  if (tcgetattr(terminal, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  const InterruptGuard guard(terminal, saved);
  if (tcsetattr(terminal, TCSANOW, &raw) != 0) return;
  std::fwrite(prompt.data(), 1, prompt.size(), stdout);
  std::fflush(stdout);
  char key = 0;
  while (read(terminal, &key, 1) < 0 && errno == EINTR) {
  }
  tcsetattr(terminal, TCSAFLUSH, &saved);
}

}  // namespace orv::linux_host
