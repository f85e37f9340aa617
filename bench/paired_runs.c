/*
 * Measures two programs in pairs through the caller's run_once, stores the times by pair number
 * and reduces them to medians at the end. Peak memory is kept as a running maximum instead.
 */
#include "paired_runs.h"

#include <stdio.h>
#include <stdlib.h>

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

/* Sorts the caller's array in place, so its order is lost; count must be at least 1. An even count
   gives the mean of the middle two. */
static double median(double* values, int count) {
  qsort(values, (size_t)count, sizeof *values, by_value);
  return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

void print_paired_runs(int runs, const char* floor_program, const char* program, RunOnce run_once,
                       void* context) {
  const int warmup = runs / 10 + 1;
  double* floor_times = calloc((size_t)runs, sizeof(double));
  double* program_times = calloc((size_t)runs, sizeof(double));
  double* ratios = calloc((size_t)runs, sizeof(double));
  if (floor_times == NULL || program_times == NULL || ratios == NULL) {
    perror("paired runs");
    exit(2);
  }
  long floor_rss = 0, program_rss = 0;
  /* Negative i are warm-up pairs: 20 runs give a warmup of 3, so i goes from -3 to 19. In C -3 % 2
     is -1, not 0, so the alternation holds below zero too. */
  for (int i = -warmup; i < runs; ++i) {
    /* Alternate which goes first, so neither always follows the other. */
    const int floor_first = i % 2 == 0;
    struct Run a = run_once(floor_first ? floor_program : program, context);
    struct Run b = run_once(floor_first ? program : floor_program, context);
    const struct Run floor_run = floor_first ? a : b;
    const struct Run program_run = floor_first ? b : a;
    if (floor_run.peak_rss_kb > floor_rss) floor_rss = floor_run.peak_rss_kb;
    if (program_run.peak_rss_kb > program_rss) program_rss = program_run.peak_rss_kb;
    /* Warm-up times are dropped here, but their peak memory has already been counted above. */
    if (i < 0) continue;
    floor_times[i] = floor_run.micros;
    program_times[i] = program_run.micros;
    /* Taken now, while both times belong to the same pair; the sorting in median breaks that link. */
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
  free(floor_times);
  free(program_times);
  free(ratios);
}
