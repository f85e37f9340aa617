#pragma once

#include <termios.h>

namespace orv::linux_terminal {

// From the first guard on, every signal that ends the program by default (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE,
// SIGXCPU and SIGXFSZ) first gives the terminal back (the restoring bytes to standard
// output and, while a guard given them lives, the saved modes of a terminal) and then ends
// the program as the signal would, at once even while the terminal's output is stopped
// (Ctrl-S), when the restoring bytes are dropped; a signal that was ignored stays ignored.
// One guard at a time.
class InterruptGuard {
 public:
  InterruptGuard();
  InterruptGuard(int terminal, const termios& saved_modes);
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

}  // namespace orv::linux_terminal
