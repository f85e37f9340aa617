#pragma once

#include <termios.h>

namespace orv::linux_host {

// While a guard lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT first give the terminal back
// (the restoring bytes to standard output and, where given, the saved modes of a
// terminal) and then end the program as the signal would; a signal that was ignored
// stays ignored. One guard at a time.
class InterruptGuard {
 public:
  InterruptGuard();
  InterruptGuard(int terminal, const termios& saved_modes);
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

}  // namespace orv::linux_host
