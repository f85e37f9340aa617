#include "linux/terminal/fatal_stop.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "linux/terminal/key_wait.h"
#include "platform/platform.h"

namespace orv::linux_terminal {

namespace {

void write_to_terminal(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

[[noreturn]] void finish_fatal_stop(std::uint8_t error_number, std::string_view message) {
  std::fprintf(stderr, "\n%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
    // The message went elsewhere: the prompt still needs a line of its own.
    if (isatty(STDERR_FILENO) != 1) write_to_terminal("\r\n");
    prompt_and_wait_for_key(STDIN_FILENO, KEY_PROMPT);
    write_to_terminal("\r\n");
  }
  std::exit(error_number);
}

}  // namespace orv::linux_terminal
