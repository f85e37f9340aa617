#include "linux/terminal/interrupts.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <iterator>

#include "front/terminal/encoder.h"

namespace orv::linux_terminal {

namespace {

// Every signal whose default action ends the program and that a handler can catch.
constexpr int GUARDED_SIGNALS[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                   SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGXCPU, SIGXFSZ};
constexpr std::size_t GUARDED_COUNT = std::size(GUARDED_SIGNALS);

// Read by the signal handler, so set before the handlers are installed.
int g_terminal = -1;
termios g_saved_modes;
struct sigaction g_previous[GUARDED_COUNT];

bool was_ignored(int signal_number) {
  for (std::size_t i = 0; i < GUARDED_COUNT; ++i) {
    if (GUARDED_SIGNALS[i] == signal_number) return g_previous[i].sa_handler == SIG_IGN;
  }
  return false;
}

void give_back_and_end(int signal_number) {
  // An ignored signal that came in the moment before it was set back to ignored.
  if (was_ignored(signal_number)) return;
  // Nothing here waits, as the terminal's output may be stopped (Ctrl-S): the modes are set
  // at once and the keys typed ahead dropped, where TCSAFLUSH would wait for the output to
  // drain, and the restoring bytes go out only if the terminal takes them now.
  if (g_terminal >= 0) {
    tcsetattr(g_terminal, TCSANOW, &g_saved_modes);
    tcflush(g_terminal, TCIFLUSH);
  }
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  if (write(STDOUT_FILENO, terminal::TERMINAL_RESTORE, sizeof terminal::TERMINAL_RESTORE - 1) < 0) {
    // nothing more can be done for the terminal on the way out
  }
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// A signal the program was started with ignored (nohup, a shell's background job) stays
// ignored: it would not have ended the program. One call sets each handler and notes what
// it replaces; the few that were ignored are set back. The handlers are set once and then
// kept: the terminal given back again after a screen that gave it back itself is as it was,
// and putting a dozen handlers back just before the program ends would be a dozen system
// calls for nothing.
void install_once() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action = {};
  action.sa_handler = &give_back_and_end;
  sigemptyset(&action.sa_mask);
  for (int signal_number : GUARDED_SIGNALS) sigaddset(&action.sa_mask, signal_number);
  for (std::size_t i = 0; i < GUARDED_COUNT; ++i) {
    sigaction(GUARDED_SIGNALS[i], &action, &g_previous[i]);
    if (g_previous[i].sa_handler == SIG_IGN) sigaction(GUARDED_SIGNALS[i], &g_previous[i], nullptr);
  }
}

}  // namespace

InterruptGuard::InterruptGuard() {
  g_terminal = -1;
  install_once();
}

InterruptGuard::InterruptGuard(int terminal, const termios& saved_modes) {
  g_terminal = terminal;
  g_saved_modes = saved_modes;
  install_once();
}

InterruptGuard::~InterruptGuard() {
  g_terminal = -1;
}

}  // namespace orv::linux_terminal
