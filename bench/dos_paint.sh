#!/usr/bin/env bash
# How long ORVANDEL.COM takes to paint its report at a slow 8088's pace: DOSBox-X (the npm
# package `emulators`, in node) as an 8086 at a fixed 300 instructions a millisecond, where
# ORVTICKS.COM counts the BIOS timer's ticks (18.2 a second) around one run of it. The
# report must paint within two seconds and aims at one. A benchmark: it prints its figures
# beside those targets and fails only when it cannot measure.
#
#   bench/dos_paint.sh BUILD_DIR [MACHINE...]    (machine= types, cga and mda unless given)
set -euo pipefail

build_dir=$(realpath "${1:?usage: bench/dos_paint.sh BUILD_DIR [MACHINE...]}")
shift
machines=(cga mda)
[ $# -eq 0 ] || machines=("$@")
runner=$(dirname "$(realpath "$0")")/../tests/dos/run_dosbox_x.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/dos"
cp "$build_dir/dos/ORVANDEL.COM" "$build_dir/dos/ORVTICKS.COM" "$work/dos/"

for machine in "${machines[@]}"; do
  # No screen image: its writing is not the paint.
  NODE_PATH="$build_dir/emulators/node_modules" \
    "$runner" "$work/dos" "$work/$machine" "$machine" 8086 "fixed 300" ORVTICKS.COM ""
  ticks=$(sed -n 's/^paint_ticks \([0-9]*\).*/\1/p' "$work/$machine/TICKS.TXT")
  status=$(sed -n 's/^exit_status \([0-9]*\).*/\1/p' "$work/$machine/TICKS.TXT")
  [ -n "$ticks" ] && [ "$status" = 0 ] || {
    echo "ORVTICKS.COM measured nothing on $machine (exit status ${status:-none})" >&2
    exit 1
  }
  awk -v machine="$machine" -v ticks="$ticks" 'BEGIN {
    seconds = ticks / 18.2065
    printf "DOS paint at 300 instructions/ms (8086, machine %s): %d ticks = %.2f s (%s 2 s, %s 1 s)\n",
      machine, ticks, seconds, seconds <= 2 ? "within" : "OVER", seconds <= 1 ? "within" : "over"
  }'
done
