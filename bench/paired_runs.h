/* Runs two programs alternately and prints the median wall time of each, the ratio of the
 * medians, the median of the ratios of the pairs and the peak resident memory of each
 * program (an upper bound: a child's figure can include the timer's memory up to the exec).
 * Running them in pairs lets both see the same load on the machine; how one run is made
 * (its output to a file, on a pseudo-terminal) is the caller's. */
#ifndef PAIRED_RUNS_H
#define PAIRED_RUNS_H

struct Run {
  double micros;
  long peak_rss_kb;
};

/* Runs the program once, to exit status 0, or ends the timer with status 2. */
typedef struct Run (*RunOnce)(const char* program, void* context);

void print_paired_runs(int runs, const char* floor_program, const char* program, RunOnce run_once,
                       void* context);

#endif
