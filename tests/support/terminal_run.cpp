#include "support/terminal_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace orv::testing {

namespace {

void drain(int fd, std::string& into) {
  char buffer[4096];
  while (true) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 0) <= 0 || !(ready.revents & POLLIN)) return;
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) return;
    into.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

ChildRun run_on_terminal(const ChildSetup& setup, const std::function<void()>& body) {
  int master = -1;
  int slave = -1;
  winsize size{static_cast<unsigned short>(setup.rows), static_cast<unsigned short>(setup.columns),
               0, 0};
  ChildRun run;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return run;
  tcgetattr(slave, &run.modes_before);
  int error_pipe[2];
  if (pipe(error_pipe) != 0) return run;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    dup2(setup.stderr_to_pipe ? error_pipe[1] : slave, STDERR_FILENO);
    if (!setup.stdin_is_terminal) dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    close(master);
    body();
    _exit(0);
  }
  close(error_pipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::size_t answers_given = 0;
  std::size_t searched_from = 0;
  while (waitpid(child, &run.status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &run.status, 0);
      ADD_FAILURE() << "the child did not end; it wrote: " << run.terminal_output;
      break;
    }
    pollfd ready{master, POLLIN, 0};
    poll(&ready, 1, 20);
    drain(master, run.terminal_output);
    if (answers_given < setup.answers.size()) {
      const ChildSetup::Answer& answer = setup.answers[answers_given];
      const std::size_t found = run.terminal_output.find(answer.after, searched_from);
      if (found != std::string::npos) {
        searched_from = found + answer.after.size();
        ++answers_given;
        if (answer.signal != 0) kill(child, answer.signal);
        if (write(master, answer.typed.data(), answer.typed.size()) < 0) {
          ADD_FAILURE() << "cannot type on the terminal";
        }
      }
    }
  }
  run.answered = answers_given == setup.answers.size();
  drain(master, run.terminal_output);
  drain(error_pipe[0], run.error_output);
  tcgetattr(slave, &run.modes_after);
  ioctl(slave, FIONREAD, &run.unread_input);
  close(error_pipe[0]);
  close(master);
  close(slave);
  return run;
}

}  // namespace orv::testing
