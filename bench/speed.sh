#!/usr/bin/env bash
# The cost of one report on this host, beside the floor of any process: a static C program
# that prints one line. Prints the median wall time of both (paired runs, output to a file),
# their ratio, the instructions of each whole process under callgrind and the peak resident
# memory. A benchmark: it prints figures and fails only when it cannot measure.
#
#   bench/speed.sh BUILD_DIR [RUNS]      (BUILD_DIR holds a Release build of orvandelmuir)
set -euo pipefail

build_dir=${1:?usage: bench/speed.sh BUILD_DIR [RUNS]}
runs=${2:-1000}
program=$(realpath "$build_dir/orvandelmuir")
bench_dir=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '#include <stdio.h>\nint main(void) { puts("floor"); return 0; }\n' >"$work/floor.c"
cc -O2 -static -o "$work/floor" "$work/floor.c"
cc -O2 -static -Wall -Wextra -Werror -o "$work/pair_timer" "$bench_dir/pair_timer.c"

# The report of the host itself, with every probe.
unset ORVANDELMUIR_MACHINE ORVANDELMUIR_SCREEN ORVANDELMUIR_PNG ORVANDELMUIR_FONT

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" </dev/null >"$work/out" 2>"$work/callgrind"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind"
}

check() {  # figure, target, how they compare (le)
  awk -v figure="$1" -v target="$2" 'BEGIN { print (figure <= target) ? "within target" : "OVER TARGET" }'
}

"$work/pair_timer" "$runs" "$work/out" "$work/floor" "$program" >"$work/times"
figure() { awk -v key="$1" '$1 == key { print $2 }' "$work/times"; }

floor_ir=$(instructions "$work/floor")
program_ir=$(instructions "$program")
ratio=$(figure ratio_of_medians)
peak_memory() {  # KB; /usr/bin/time measures the child alone, the timer's figure is an upper bound
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/rss" "$1" </dev/null >"$work/out" && cat "$work/rss"
  else
    figure "$2"
  fi
}
rss=$(peak_memory "$program" program_peak_rss_kb)
floor_rss=$(peak_memory "$work/floor" floor_peak_rss_kb)

echo "orvandelmuir speed ($runs paired runs, output to a file)"
printf '  wall time, median:      %8s us (floor %s us)\n' "$(figure program_median_us)" "$(figure floor_median_us)"
printf '  wall time ratio:        %8s x floor (median of pair ratios %s), target 1.5: %s\n' \
  "$ratio" "$(figure median_pair_ratio)" "$(check "$ratio" 1.5)"
printf '  instructions:           %8s (floor %s), target 200000: %s\n' \
  "$program_ir" "$floor_ir" "$(check "$program_ir" 200000)"
printf '  peak resident memory:   %8s KB (floor %s KB), target 1536 KB: %s\n' \
  "$rss" "$floor_rss" "$(check "$rss" 1536)"

# One report that also draws its picture (--png), beside the plain run above.
ORVANDELMUIR_PNG="$work/picture.png" "$work/pair_timer" 30 "$work/out" "$work/floor" "$program" \
  >"$work/picture_times"
printf '  with a picture (--png):  %8s us median wall time (30 runs)\n' \
  "$(awk '$1 == "program_median_us" { print $2 }' "$work/picture_times")"
