#!/usr/bin/env bash
# The cost of one report on this host beside the floor of any process: a static C program
# that prints one line. Every run sees a small fixed environment (PATH, HOME, LANG=C.UTF-8
# and TERM, as a login shell would pass them) and reports the host with every probe. Prints
# the instructions of each whole process under callgrind, on a pseudo-terminal in four
# kinds of terminal and into a pipe; the median wall time of paired runs of the program
# and the floor, on a pseudo-terminal and into a file, and their ratio; the peak resident
# memory; the median time of a report that also draws its picture (--png); what the
# picture writer costs a plain run: its instructions and the pages of its code mapped; and
# the wall time of the other commands beside the floor (a shipped machine by name, the list
# of machines, --describe in both formats); and, given the Windows build, its program under
# Wine beside a MinGW program that prints one line, and the libraries each run loads beyond
# that program's. A benchmark: it prints figures beside their targets and fails only when it
# cannot measure.
#
#   bench/speed.sh BUILD_DIR [RUNS [WINDOWS_DIR]]
#                  (BUILD_DIR holds a Release build of orvandelmuir, WINDOWS_DIR the Windows
#                   build of test.sh, build/windows)
set -euo pipefail

build_dir=${1:?usage: bench/speed.sh BUILD_DIR [RUNS [WINDOWS_DIR]]}
runs=${2:-1000}
windows_dir=${3:-}
bench_dir=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program and the floor are measured as installed, copied: the page cache holds a
# program that a linker has just written in the small pieces it was written in, which no
# installed program is held in and which costs more page faults to start. Side by side in
# one folder, with the shipped profiles where an installed program finds them.
mkdir -p "$work/bin" "$work/share/orvandelmuir"
program="$work/bin/orvandelmuir"
cp "$build_dir/orvandelmuir" "$program"
cp -r "$bench_dir/../machines" "$work/share/orvandelmuir/machines"

printf '#include <stdio.h>\nint main(void) { puts("floor"); return 0; }\n' >"$work/floor.c"
cc -O2 -static -o "$work/floor.linked" "$work/floor.c"
floor="$work/bin/floor"
cp "$work/floor.linked" "$floor"
for timer in pair_timer pty_timer; do
  cc -O2 -static -Wall -Wextra -Werror -o "$work/$timer" "$bench_dir/$timer.c" \
    "$bench_dir/paired_runs.c"
done
cc -O2 -Wall -Wextra -Werror -o "$work/mapped_pages" "$bench_dir/mapped_pages.c"

# The environment of every run: only these variables, TERM and the like given per run.
fixed() { env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 "$@"; }
readonly XTERM_256=(TERM=xterm-256color)

check() {  # figure, target: whether the figure is within it
  awk -v figure="$1" -v target="$2" 'BEGIN { print (figure <= target) ? "within target" : "OVER TARGET" }'
}
collected() { sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$1"; }

# Instructions of one whole run into a pipe, or on the pseudo-terminal: VARIABLES... PROGRAM.
pipe_instructions() {
  fixed "${@:1:$#-1}" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    "${@: -1}" </dev/null 2>"$work/callgrind" | cat >/dev/null
  collected "$work/callgrind"
}
terminal_instructions() {
  fixed "${@:1:$#-1}" "$work/pty_timer" --once valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "${@: -1}" 2>"$work/callgrind"
  collected "$work/callgrind"
}

echo "orvandelmuir speed (environment: PATH, HOME, LANG=C.UTF-8 and TERM only)"
echo "  instructions under callgrind, whole process:"
floor_terminal_ir=$(terminal_instructions "${XTERM_256[@]}" "$floor")
for terminal in "TERM=xterm-256color" "TERM=xterm-256color COLORTERM=truecolor" "TERM=xterm" \
                "TERM=tmux-256color"; do
  # shellcheck disable=SC2086  # the variables of one terminal, split into words
  figure=$(terminal_instructions $terminal "$program")
  printf '    on a pseudo-terminal, %-40s %8s, target 120000: %s\n' "$terminal:" "$figure" \
    "$(check "$figure" 120000)"
done
printf '    the floor on the same pseudo-terminal: %8s\n' "$floor_terminal_ir"
floor_ir=$(pipe_instructions "${XTERM_256[@]}" "$floor")
program_ir=$(pipe_instructions "${XTERM_256[@]}" "$program")
printf '  instructions:           %8s into a pipe (floor %s), target 90000: %s\n' \
  "$program_ir" "$floor_ir" "$(check "$program_ir" 90000)"

# What the picture writer (libpng, zlib, the font and the drawing) ran in that plain report.
picture_ir=$(callgrind_annotate --threshold=100 "$work/callgrind.out" 2>/dev/null |
  awk '/(png_|deflate|inflate|crc32|adler32|zcalloc|zcfree|_tr_|gz[a-z_]*\(|orv::picture::|save_picture\()/ {
         gsub(",", "", $1); sum += $1 } END { print sum + 0 }')
printf '  picture writer in a plain report: %s instructions, target 0: %s\n' "$picture_ir" \
  "$(check "$picture_ir" 0)"

# And the pages of the picture writer's code (the static program's .text.picture) that a
# plain report on a pseudo-terminal has mapped as it ends: those it ran, and those the kernel
# mapped around the pages of other code it ran.
read -r picture_at picture_size < <(readelf -SW "$program" |
  sed -n 's/.*\.text\.picture  *PROGBITS  *\([0-9a-f]*\) [0-9a-f]* \([0-9a-f]*\).*/\1 \2/p') || true
if [ -n "${picture_at:-}" ]; then
  picture_end=$(printf '%x' $((0x$picture_at + 0x$picture_size)))
  fixed "${XTERM_256[@]}" "$work/pty_timer" --once "$work/mapped_pages" "$picture_at" \
    "$picture_end" "$program" 2>"$work/picture_pages"
  picture_pages=$(cat "$work/picture_pages")
  printf "  picture writer's code in a plain report: %s of its %s pages mapped, target 0: %s\n" \
    "$picture_pages" $(((0x$picture_size + 4095) / 4096)) "$(check "$picture_pages" 0)"
else
  echo "  picture writer's code in a plain report: not measured (no .text.picture section)"
fi

# Wall time, the program and the floor in pairs so that both see the same load. The files a
# build has just written are flushed first: their writeback would otherwise run beside the
# timed runs, a load that a report in a user's terminal does not meet and that weighs on the
# report's many reads of kernel files more than on the floor.
sync
fixed "${XTERM_256[@]}" "$work/pty_timer" "$runs" "$floor" "$program" >"$work/terminal_times"
fixed "${XTERM_256[@]}" "$work/pair_timer" "$runs" "$work/out" "$floor" "$program" \
  >"$work/file_times"
figure() { awk -v key="$2" '$1 == key { print $2 }' "$1"; }
for place in terminal file; do
  times="$work/${place}_times"
  ratio=$(figure "$times" ratio_of_medians)
  [ "$place" = terminal ] && where="on a pseudo-terminal" || where="into a file"
  printf '  wall time, median:      %8s us %s (floor %s us)\n' "$(figure "$times" program_median_us)" \
    "$where" "$(figure "$times" floor_median_us)"
  label=$([ "$place" = terminal ] && echo "wall time ratio, terminal" || echo "wall time ratio")
  printf '  %-23s %8s x floor (median of pair ratios %s, %s runs), target 1.2: %s\n' "$label:" \
    "$ratio" "$(figure "$times" median_pair_ratio)" "$runs" "$(check "$ratio" 1.2)"
done

# The other commands, each paired with the floor as the report is into a file.
for command in "-m ibm-pc-at" "--list-machines" "--describe" "--describe --format=json"; do
  # shellcheck disable=SC2086  # the command's words
  fixed "${XTERM_256[@]}" "$work/pair_timer" "$runs" "$work/out" "$floor" "$program" $command \
    >"$work/command_times"
  ratio=$(figure "$work/command_times" ratio_of_medians)
  printf '  %-30s %8s x floor (median of pair ratios %s), target 1.2: %s\n' "$command:" "$ratio" \
    "$(figure "$work/command_times" median_pair_ratio)" "$(check "$ratio" 1.2)"
done

# Peak resident memory of the child alone (/usr/bin/time); the timers' figure is an upper
# bound, taken where the time program is missing.
peak_memory() {  # KB, the median of 21 runs into a file: PROGRAM, the timer's key
  if [ -x /usr/bin/time ]; then
    for _ in $(seq 21); do
      fixed "${XTERM_256[@]}" /usr/bin/time -f %M -o "$work/rss" "$1" </dev/null >"$work/out" &&
        cat "$work/rss"
    done | sort -n | sed -n 11p
  else
    figure "$work/file_times" "$2"
  fi
}
rss=$(peak_memory "$program" program_peak_rss_kb)
floor_rss=$(peak_memory "$floor" floor_peak_rss_kb)
printf '  peak resident memory:   %8s KB (floor %s KB, medians of 21 runs), target 850 KB: %s\n' \
  "$rss" "$floor_rss" "$(check "$rss" 850)"

# One report that also draws its picture (--png).
fixed "${XTERM_256[@]}" ORVANDELMUIR_PNG="$work/picture.png" "$work/pair_timer" 30 "$work/out" \
  "$floor" "$program" >"$work/picture_times"
picture_ms=$(awk '$1 == "program_median_us" { printf "%.1f", $2 / 1000 }' "$work/picture_times")
printf '  with a picture (--png): %8s ms median wall time (30 runs), target 5 ms: %s\n' \
  "$picture_ms" "$(check "$picture_ms" 5)"

# The Windows program under Wine, its prefix made and its server kept running between the
# runs (Wine's start-up is most of a run): paired with a MinGW program that prints one line,
# as installed copies, the program beside its shipped profiles and fonts as in the zip.
[ -n "$windows_dir" ] || exit 0
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
if [ ! -x "$wine" ] || ! command -v x86_64-w64-mingw32-gcc >/dev/null; then
  echo "  under Wine: not measured (no wine64 or MinGW-w64)"
  exit 0
fi
export WINEPREFIX="$work/wine" WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot --init >/dev/null 2>&1
mkdir -p "$work/windows"
cp -r "$windows_dir/orvandelmuir.exe" "$windows_dir/machines" "$work/windows/"
cp "$windows_dir"/*.psf "$work/windows/" 2>/dev/null || true
x86_64-w64-mingw32-gcc -O2 -s -o "$work/floor.exe.linked" "$work/floor.c"
cp "$work/floor.exe.linked" "$work/windows/floor.exe"
wine_runs=$(((runs + 9) / 10))

# The libraries Wine loads for a run, in small letters, beyond those it loads for the floor:
# those of the thread that loaded the program (each trace line begins with its number), not
# those of the processes the server starts beside it.
libraries() {  # PROGRAM.exe [ARGUMENT...]
  WINEDEBUG=+loaddll "$wine" "$@" 2>&1 >/dev/null |
    awk -v program="$(basename "$1")" -F: '
      /Loaded L"/ { name = $0; sub(/.*Loaded L"/, "", name); sub(/".*/, "", name)
                    sub(/.*\\/, "", name); name = tolower(name)
                    if (name == program) thread = $1
                    if ($1 == thread && name != program) print name }' | sort -u
}
libraries "$work/windows/floor.exe" >"$work/floor_libraries"
beyond_floor() {  # the libraries of a run that the floor does not load, or "none"
  libraries "$@" | comm -23 - "$work/floor_libraries" | paste -sd' ' | sed 's/^$/none/'
}
echo "  under Wine $("$wine" --version | sed 's/^wine-//; s/ .*//'), beside a MinGW program that prints one line ($wine_runs runs each):"
picture_libraries=$(beyond_floor "$work/windows/orvandelmuir.exe" -m ibm-pc-at --png "$work/wine.png")
# Wine now and then fails a run of any program, the floor's one line too: such a set of
# pairs is measured again, three times at the most.
wine_pairs() {  # [ARGUMENT...] of the program
  for attempt in 1 2 3; do
    "$work/pair_timer" --launcher "$wine" "$wine_runs" "$work/out" "$work/windows/floor.exe" \
      "$work/windows/orvandelmuir.exe" "$@" >"$work/wine_times" && return 0
    echo "    (a run under Wine failed in attempt $attempt of 3)" >&2
  done
  return 1
}
for command in "" "-m ibm-pc-at" "--list-machines"; do
  # shellcheck disable=SC2086  # the command's words
  wine_pairs $command
  # shellcheck disable=SC2086
  loaded=$(beyond_floor "$work/windows/orvandelmuir.exe" $command)
  # Those of them that a picture loads too, which a run without one has no need of.
  shared=$(comm -12 <(tr ' ' '\n' <<<"$picture_libraries" | sort) <(tr ' ' '\n' <<<"$loaded" | sort) |
    awk '$0 != "none"' | paste -sd' ' | sed 's/^$/none/')
  ratio=$(figure "$work/wine_times" ratio_of_medians)
  # The report has a target; the other commands' figures are shown beside it.
  target=""
  [ -n "$command" ] || target=", target 1.5: $(check "$ratio" 1.5)"
  printf '    %-28s %8s x floor (median of pair ratios %s, %s ms)%s\n' \
    "${command:-the report of the host}:" "$ratio" "$(figure "$work/wine_times" median_pair_ratio)" \
    "$(awk '$1 == "program_median_us" { printf "%.1f", $2 / 1000 }' "$work/wine_times")" "$target"
  printf '      libraries beyond the floor'"'"'s: %s; of them only --png'"'"'s: %s, target none\n' \
    "$loaded" "$shared"
done
printf '    libraries --png loads beyond the floor'"'"'s: %s\n' "$picture_libraries"
