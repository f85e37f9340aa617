/* Runs two programs alternately, each with its output going to a file, and prints the
 * median wall time of each, the ratio of the medians, the median of the ratios of the
 * pairs and the peak resident memory of each program (an upper bound: a child's figure
 * can include this process's memory up to the exec). Running them in pairs lets both
 * see the same load on the machine. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

struct Run {
  double micros;
  long peak_rss_kb;
};

static struct Run run_once(const char* program, const char* output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char* argv[] = {(char*)program, NULL};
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

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double median(double* values, int count) {
  qsort(values, (size_t)count, sizeof *values, by_value);
  return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: %s RUNS OUTPUT_FILE FLOOR_PROGRAM PROGRAM\n", argv[0]);
    return 2;
  }
  const int runs = atoi(argv[1]);
  const int warmup = runs / 10 + 1;
  double* floor_times = calloc((size_t)runs, sizeof(double));
  double* program_times = calloc((size_t)runs, sizeof(double));
  double* ratios = calloc((size_t)runs, sizeof(double));
  long floor_rss = 0, program_rss = 0;
  for (int i = -warmup; i < runs; ++i) {
    /* Alternate which goes first, so neither always follows the other. */
    const int floor_first = i % 2 == 0;
    struct Run a = run_once(floor_first ? argv[3] : argv[4], argv[2]);
    struct Run b = run_once(floor_first ? argv[4] : argv[3], argv[2]);
    const struct Run floor_run = floor_first ? a : b;
    const struct Run program_run = floor_first ? b : a;
    if (floor_run.peak_rss_kb > floor_rss) floor_rss = floor_run.peak_rss_kb;
    if (program_run.peak_rss_kb > program_rss) program_rss = program_run.peak_rss_kb;
    if (i < 0) continue;
    floor_times[i] = floor_run.micros;
    program_times[i] = program_run.micros;
    ratios[i] = program_run.micros / floor_run.micros;
  }
  const double floor_median = median(floor_times, runs);
  const double program_median = median(program_times, runs);
  printf("floor_median_us %.1f\n", floor_median);
  printf("program_median_us %.1f\n", program_median);
  printf("ratio_of_medians %.3f\n", program_median / floor_median);
  printf("median_pair_ratio %.3f\n", median(ratios, runs));
  printf("floor_peak_rss_kb %ld\n", floor_rss);
  printf("program_peak_rss_kb %ld\n", program_rss);

  return 0;
}
