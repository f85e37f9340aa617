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
    install(SIGTSTP, &note_stop, previous_stop_);
    install(SIGCONT, &note_continue, previous_continue_);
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

  // Stops the program as SIGTSTP would, and takes the noting up again once continued.
  void stop() {
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);  // pending while blocked, so it stops the program when let in
    sigset_t stop_only;
    sigemptyset(&stop_only);
    sigaddset(&stop_only, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop_only, nullptr);
    sigprocmask(SIG_BLOCK, &stop_only, nullptr);
    struct sigaction default_stop = {};
    install(SIGTSTP, &note_stop, default_stop);
  }

 private:
  static void install(int signal_number, void (*handler)(int), struct sigaction& previous) {
    sigaction(signal_number, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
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
// the background, setting modes would stop it again.
bool in_foreground(int terminal) {
  return tcgetpgrp(terminal) == getpgrp();
}

// Waits for input by poll, so a terminal in non-blocking mode waits too, and reads one
// byte. A stop gives the shell its modes back first; once continued in the foreground,
// the wait sets its own modes again and shows the prompt again on a line of its own.
void wait_for_key(int terminal, const termios& saved, const termios& raw, std::string_view prompt,
                  JobControlNoted& job_control) {
  while (true) {
    if (g_stop_asked != 0) {
      g_stop_asked = 0;
      tcsetattr(terminal, TCSANOW, &saved);
      job_control.stop();
    }
    if (g_continued != 0) {
      g_continued = 0;
      if (in_foreground(terminal) && tcsetattr(terminal, TCSANOW, &raw) == 0) {
        show("\r\n");
        show(prompt);
      }
    }
    pollfd input = {terminal, POLLIN, 0};
    if (ppoll(&input, 1, nullptr, job_control.wait_mask()) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if ((input.revents & POLLIN) == 0) return;  // hung up or closed: no key will come
    char key = 0;
    if (read(terminal, &key, 1) >= 0) return;
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return;
  }
}

}  // namespace

void prompt_and_wait_for_key(int terminal, std::string_view prompt) {
  termios saved;
  if (tcgetattr(terminal, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  const InterruptGuard guard(terminal, saved);
  // Ctrl-Z is noted from before the wait's modes are set until the shell's are back: a
  // stop must never leave the shell the wait's modes.
  JobControlNoted job_control;
  if (tcsetattr(terminal, TCSANOW, &raw) != 0) return;
  show(prompt);
  wait_for_key(terminal, saved, raw, prompt, job_control);
  tcsetattr(terminal, TCSAFLUSH, &saved);
}

}  // namespace orv::linux_terminal
