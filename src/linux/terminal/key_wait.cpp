#include "linux/terminal/key_wait.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "linux/terminal/interrupts.h"

namespace orv::linux_terminal {

namespace {

volatile sig_atomic_t g_stop_asked = 0;
volatile sig_atomic_t g_continued = 0;

void note_stop(int) {
  g_stop_asked = 1;
}
void note_continue(int) {
  g_continued = 1;
}

// Takes a continue (SIGCONT) that is waiting to be let in: true when there was one.
bool take_pending_continue() {
  sigset_t continued;
  sigemptyset(&continued);
  sigaddset(&continued, SIGCONT);
  const timespec now = {0, 0};
  return sigtimedwait(&continued, nullptr, &now) == SIGCONT;
}

// While it lives, Ctrl-Z (SIGTSTP) and a continue (SIGCONT) are noted for the wait, which
// lets them in only while it polls, so that none is missed between a check and the poll.
// A SIGTSTP that was ignored stays ignored.
class JobControlNoted {
 public:
  JobControlNoted() {
    g_stop_asked = 0;
    g_continued = 0;
    sigset_t noted;
    sigemptyset(&noted);
    sigaddset(&noted, SIGTSTP);
    sigaddset(&noted, SIGCONT);
    sigprocmask(SIG_BLOCK, &noted, &unblocked_);
    wait_mask_ = unblocked_;
    sigdelset(&wait_mask_, SIGTSTP);
    sigdelset(&wait_mask_, SIGCONT);
    install(SIGTSTP, &note_stop, previous_stop_, true);
    install(SIGCONT, &note_continue, previous_continue_, false);
  }
  ~JobControlNoted() {
    sigaction(SIGTSTP, &previous_stop_, nullptr);
    sigaction(SIGCONT, &previous_continue_, nullptr);
    sigprocmask(SIG_SETMASK, &unblocked_, nullptr);
  }
  JobControlNoted(const JobControlNoted&) = delete;
  JobControlNoted& operator=(const JobControlNoted&) = delete;

  // The signal mask while the wait polls.
  const sigset_t* wait_mask() const { return &wait_mask_; }

  // Stops the program as SIGTSTP would, and takes the noting up again once continued; the
  // continue itself is taken here.
  void stop() {
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);  // pending while blocked, so it stops the program when let in
    sigset_t stop_only;
    sigemptyset(&stop_only);
    sigaddset(&stop_only, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop_only, nullptr);
    sigprocmask(SIG_BLOCK, &stop_only, nullptr);
    struct sigaction default_stop = {};
    install(SIGTSTP, &note_stop, default_stop, true);
    take_pending_continue();
  }

  // Stops the program as the terminal stops a process group that reads it from the
  // background (SIGTTIN, which the shell reports as "Stopped (tty input)"), until it is
  // continued. False when nothing stopped it (SIGTTIN ignored or handled, or a process
  // group without a shell to continue it): then no key can ever come.
  static bool stop_for_input() {
    struct sigaction input = {};
    sigaction(SIGTTIN, nullptr, &input);
    if (input.sa_handler != SIG_DFL) return false;
    take_pending_continue();  // a continue before the stop (bg) is no answer to it
    kill(0, SIGTTIN);
    return take_pending_continue();
  }

 private:
  static void install(int signal_number, void (*handler)(int), struct sigaction& previous,
                      bool keep_ignored) {
    sigaction(signal_number, nullptr, &previous);
    if (keep_ignored && previous.sa_handler == SIG_IGN) return;
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }

  sigset_t unblocked_;
  sigset_t wait_mask_;
  struct sigaction previous_stop_ = {};
  struct sigaction previous_continue_ = {};
};

void show(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// The program owns the terminal only while its process group is in the foreground; in
// the background, setting modes or reading would take the terminal from the shell.
bool in_foreground(int terminal) {
  return tcgetpgrp(terminal) == getpgrp();
}

struct KeyWait {
  int terminal;
  termios saved;  // the shell's modes
  termios raw;    // the wait's: no echo, no line editing, one byte at a time
  std::string_view prompt;
};

// Waits for input by poll, so a terminal in non-blocking mode waits too, and reads one
// byte, only ever in the foreground with the wait's modes set and the prompt shown; each
// time the program comes back to the foreground (fg after Ctrl-Z, bg or a start with &) it
// sets them and shows the prompt again, on a line of its own. A stop gives the shell its
// modes back first; in the background the program stops until fg, as any reader of the
// terminal would. True when the wait's modes are set at the end.
bool wait_for_key(const KeyWait& wait, JobControlNoted& job_control) {
  bool armed = false;  // the wait's modes set and the prompt shown since the last stop
  bool shown = false;
  while (true) {
    if (g_stop_asked != 0) {
      g_stop_asked = 0;
      if (armed) tcsetattr(wait.terminal, TCSANOW, &wait.saved);
      armed = false;
      job_control.stop();
    }
    if (g_continued != 0) {
      g_continued = 0;
      armed = false;
    }
    if (!in_foreground(wait.terminal)) {
      armed = false;
      if (!JobControlNoted::stop_for_input()) return false;
      continue;
    }
    if (!armed) {
      if (tcsetattr(wait.terminal, TCSANOW, &wait.raw) != 0) return false;
      if (shown) show("\r\n");
      show(wait.prompt);
      armed = shown = true;
    }
    pollfd input = {wait.terminal, POLLIN, 0};
    if (ppoll(&input, 1, nullptr, job_control.wait_mask()) < 0) {
      if (errno == EINTR) continue;
      return true;
    }
    if ((input.revents & POLLIN) == 0) return true;  // hung up or closed: no key will come
    char key = 0;
    if (read(wait.terminal, &key, 1) >= 0) return true;
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return true;
  }
}

}  // namespace

void prompt_and_wait_for_key(int terminal, std::string_view prompt) {
  KeyWait wait = {terminal, {}, {}, prompt};
  if (tcgetattr(terminal, &wait.saved) != 0) return;
  wait.raw = wait.saved;
  wait.raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  wait.raw.c_cc[VMIN] = 1;
  wait.raw.c_cc[VTIME] = 0;
  const InterruptGuard guard(terminal, wait.saved);
  // Ctrl-Z is noted from before the wait's modes are set until the shell's are back: a
  // stop must never leave the shell the wait's modes.
  JobControlNoted job_control;
  if (wait_for_key(wait, job_control)) tcsetattr(terminal, TCSAFLUSH, &wait.saved);
}

}  // namespace orv::linux_terminal
