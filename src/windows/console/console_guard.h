#pragma once

#include <windows.h>

#include <string_view>

namespace orv::windows_console {

// While a guard lives, the console's output and input modes are given back on every way
// out: when the guard ends, and when Ctrl-C, Ctrl-Break or closing the console ends the
// program. One guard at a time.
class ConsoleGuard {
 public:
  ConsoleGuard(HANDLE output, HANDLE input);
  ~ConsoleGuard();
  ConsoleGuard(const ConsoleGuard&) = delete;
  ConsoleGuard& operator=(const ConsoleGuard&) = delete;

  // The text written to the output before its mode is given back (the escape sequences
  // that restore a terminal, once the console takes them).
  void restore_with(std::string_view text);
};

}  // namespace orv::windows_console
