/* Runs programs on a pseudo-terminal of 80 x 25, as a user's terminal runs them: standard
 * input and output are the terminal (standard error stays the timer's), and the terminal
 * side is read as fast as it is written, so that the program never waits for it.
 *
 *   pty_timer RUNS FLOOR_PROGRAM PROGRAM   paired runs, their figures as pair_timer's
 *   pty_timer --once COMMAND [ARG...]      one run of a command (valgrind, say); exits with
 *                                          its status */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "paired_runs.h"

extern char** environ;

struct Terminal {
  int master;
  int slave;
};

static void fail(const char* what) {
  perror(what);
  exit(2);
}

static struct Terminal open_terminal(void) {
  struct Terminal terminal;
  terminal.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.master < 0 || grantpt(terminal.master) != 0 || unlockpt(terminal.master) != 0) {
    fail("pseudo-terminal");
  }
  const struct winsize size = {.ws_row = 25, .ws_col = 80};
  if (ioctl(terminal.master, TIOCSWINSZ, &size) != 0) fail("terminal size");
  if (fcntl(terminal.master, F_SETFL, O_NONBLOCK) != 0) fail("terminal side");
  /* Held open between runs, so that the terminal keeps its modes and never hangs up. */
  terminal.slave = open(ptsname(terminal.master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.slave < 0) fail("pseudo-terminal");
  return terminal;
}

static void drain(int master) {
  char discarded[16384];
  while (read(master, discarded, sizeof discarded) > 0) {
  }
}

/* Spawns argv on the terminal and reads what it writes until it has exited; its wall time
 * from the spawn to its end, its peak memory and its wait status. */
static struct Run run_on_terminal(const struct Terminal* terminal, char* const argv[],
                                  int* status) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, terminal->slave, 0);
  posix_spawn_file_actions_adddup2(&actions, terminal->slave, 1);
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child;
  if (posix_spawnp(&child, argv[0], &actions, NULL, argv, environ) != 0) fail(argv[0]);
  posix_spawn_file_actions_destroy(&actions);
  const int exited = (int)syscall(SYS_pidfd_open, child, 0);
  if (exited < 0) fail("pidfd_open");
  struct pollfd watched[2] = {{.fd = terminal->master, .events = POLLIN},
                              {.fd = exited, .events = POLLIN}};
  while (!(watched[1].revents & POLLIN)) {
    if (poll(watched, 2, -1) < 0 && errno != EINTR) fail("poll");
    if (watched[0].revents & POLLIN) drain(terminal->master);
  }
  struct rusage usage;
  if (wait4(child, status, 0, &usage) < 0) fail("wait4");
  clock_gettime(CLOCK_MONOTONIC, &end);
  close(exited);
  drain(terminal->master);
  struct Run run = {(end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3,
                    usage.ru_maxrss};
  return run;
}

static struct Run run_program(const char* program, void* terminal) {
  char* argv[] = {(char*)program, NULL};
  int status = 0;
  const struct Run run = run_on_terminal(terminal, argv, &status);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s did not exit with status 0\n", program);
    exit(2);
  }
  return run;
}

int main(int argc, char** argv) {
  struct Terminal terminal;
  if (argc >= 3 && strcmp(argv[1], "--once") == 0) {
    terminal = open_terminal();
    int status = 0;
    run_on_terminal(&terminal, argv + 2, &status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  if (argc != 4) {
    fprintf(stderr, "usage: %s RUNS FLOOR_PROGRAM PROGRAM\n       %s --once COMMAND [ARG...]\n",
            argv[0], argv[0]);
    return 2;
  }
  terminal = open_terminal();
  print_paired_runs(atoi(argv[1]), argv[2], argv[3], run_program, &terminal);
  return 0;
}
