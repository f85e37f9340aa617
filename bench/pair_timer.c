/* Runs two programs alternately, each with its output going to a file, and prints their
 * figures (paired_runs.h); the program (not the floor) is given the arguments that follow
 * it. With --launcher, both are run by the launcher, as its first argument (Wine's loader
 * running two Windows programs).
 *
 *   pair_timer [--launcher LAUNCHER] RUNS OUTPUT_FILE FLOOR_PROGRAM PROGRAM [ARGUMENT...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "paired_runs.h"

extern char** environ;

struct Runs {
  const char* launcher; /* NULL, or what runs both programs */
  const char* output;
  char** program_argv; /* the launcher's place, the program and its arguments, ending in NULL */
};

static struct Run run_to_file(const char* program, void* context) {
  const struct Runs* runs = context;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, runs->output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char* floor_argv[] = {(char*)runs->launcher, (char*)program, NULL};
  char** argv = program == runs->program_argv[1] ? runs->program_argv : floor_argv;
  if (runs->launcher == NULL) ++argv; /* the program is its own first word */
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child;
  if (posix_spawn(&child, argv[0], &actions, NULL, argv, environ) != 0) {
    perror(program);
    exit(2);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (WIFSIGNALED(status)) {
      fprintf(stderr, "%s did not exit with status 0: ended by signal %d\n", program,
              WTERMSIG(status));
    } else {
      fprintf(stderr, "%s did not exit with status 0: status %d\n", program, WEXITSTATUS(status));
    }
    exit(2);
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  posix_spawn_file_actions_destroy(&actions);
  struct Run run = {(end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3,
                    usage.ru_maxrss};
  return run;
}

int main(int argc, char** argv) {
  const char* launcher = NULL;
  if (argc > 2 && strcmp(argv[1], "--launcher") == 0) {
    launcher = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc < 5) {
    fprintf(stderr,
            "usage: pair_timer [--launcher LAUNCHER] RUNS OUTPUT_FILE FLOOR_PROGRAM PROGRAM "
            "[ARGUMENT...]\n");
    return 2;
  }
  const char* floor = argv[3];
  /* The word before the program's: the launcher in its place, where there is one. */
  argv[3] = (char*)launcher;
  struct Runs runs = {launcher, argv[2], argv + 3};
  print_paired_runs(atoi(argv[1]), floor, argv[4], run_to_file, &runs);
  return 0;
}
