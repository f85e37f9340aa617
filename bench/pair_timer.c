/* Runs two programs alternately, each with its output going to a file, and prints their
 * figures (paired_runs.h); the program (not the floor) is given the arguments that follow
 * it. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "paired_runs.h"

extern char** environ;

struct Runs {
  const char* output;
  char** program_argv; /* the program and its arguments, ending in NULL */
};

static struct Run run_to_file(const char* program, void* context) {
  const struct Runs* runs = context;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, runs->output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char* floor_argv[] = {(char*)program, NULL};
  char** argv = program == runs->program_argv[0] ? runs->program_argv : floor_argv;
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child;
  if (posix_spawn(&child, program, &actions, NULL, argv, environ) != 0) {
    perror(program);
    exit(2);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s did not exit with status 0\n", program);
    exit(2);
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  posix_spawn_file_actions_destroy(&actions);
  struct Run run = {(end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3,
                    usage.ru_maxrss};
  return run;
}

int main(int argc, char** argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: %s RUNS OUTPUT_FILE FLOOR_PROGRAM PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  struct Runs runs = {argv[2], argv + 4};
  print_paired_runs(atoi(argv[1]), argv[3], argv[4], run_to_file, &runs);
  return 0;
}
