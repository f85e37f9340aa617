#!/usr/bin/env bash
# Measures the figures of the performance table on this machine and writes the table into
# docs/PERFORMANCE.md between its two marker lines (and prints it): the cost of one run
# (bench/speed.sh), the bytes sent to a terminal, the number forms' times and the size of
# ORVANDEL.COM, all from a release build, and the Windows program's size and its run under
# Wine from the Windows build.
#
#   tools/readme_figures.sh [BUILD_DIR [WINDOWS_DIR]]
#                          (default build/release and build/windows, built by test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
# shellcheck source=tools/readme_section.sh
. tools/readme_section.sh
build=${1:-build/release}
windows=${2:-build/windows}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

readonly BEGIN='<!-- performance table: written by tools/readme_figures.sh from a release build -->'
readonly END='<!-- end of performance table -->'

for needed in "$build/orvandelmuir" "$build/orv_terminal_bytes" "$build/orv_number_forms_bench" \
              "$build/dos/ORVANDEL.COM" "$windows/orvandelmuir.exe" "$wine"; do
  [ -e "$needed" ] || { echo "tools/readme_figures.sh: no $needed; run ./test.sh first" >&2; exit 2; }
done

speed=$(bench/speed.sh "$build" 1000 "$windows")
field() { sed -n "s/^ *$1: *//p" <<<"$speed"; }
ratio=$(field 'wall time ratio' | awk '{ print $1 }')
terminal_ratio=$(field 'wall time ratio, terminal' | awk '{ print $1 }')
instructions=$(field 'instructions' | awk '{ print $1 }')
floor_instructions=$(field 'instructions' | sed -n 's/.*(floor \([0-9]*\)).*/\1/p')
on_terminal() { field "on a pseudo-terminal, $1" | awk '{ sub(/,$/, "", $1); print $1 }'; }
floor_terminal_instructions=$(field 'the floor on the same pseudo-terminal' | awk '{ print $1 }')
resident=$(field 'peak resident memory' | awk '{ print $1 }')
picture_ms=$(field 'with a picture (--png)' | awk '{ print $1 }')
picture_instructions=$(field 'picture writer in a plain report' | awk '{ print $1 }')
picture_pages=$(field "picture writer's code in a plain report" | sed 's/, target.*//')

bytes=$("$build/orv_terminal_bytes")
terminal_bytes() { sed -n "s/^terminal bytes, full report, $1: //p" <<<"$bytes"; }

# The fastest and the slowest number form over every value the benchmark tries.
forms=$("$build/orv_number_forms_bench" --benchmark_min_time=0.05 --benchmark_format=csv 2>/dev/null |
  awk -F, '/^"format_/ { t = $(NF - 6); if (min == "" || t < min) min = t; if (t > max) max = t }
           END { printf "%.0f to %.0f ns", min, max }')

# The median wall time of one DOSBox run of the DOS program (with the test program that
# reads its screen back).
median_ms() {
  hyperfine -N --warmup 2 --runs "$1" --export-json "$work/times.json" "$2" >/dev/null 2>&1
  sed -n 's/.*"median": *\([0-9.e+-]*\).*/\1/p' "$work/times.json" | head -n 1 |
    awk '{ printf "%.1f", $1 * 1000 }'
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dosbox_s=$(SDL_VIDEODRIVER=dummy median_ms 3 \
  "tests/dos/run_dosbox.sh $build/dos $work/dosbox ega 386" | awk '{ printf "%.1f", $1 / 1000 }')

image_bytes=$(stat -c %s "$build/dos/ORVANDEL.COM")
block_bytes=$(src/platform/dos/block_size.sh "$build/dos/ORVANDEL.COM.map")
# The paint at an 8088's pace, on the colour adapter and on the monochrome one.
paint=$(bench/dos_paint.sh "$build" cga mda)
paint_seconds() { sed -n "s/.*(8086, machine $1): [0-9]* ticks = \([0-9.]*\) s.*/\1/p" <<<"$paint"; }
# The Linux program's lines, two blanks in: the Wine lines below them name commands too.
command_ratio() { sed -n "s/^  $1: *//p" <<<"$speed" | awk '{ print $1 }'; }
# Under Wine, beside a MinGW program that prints one line: each run's ratio, and the
# libraries it loads beyond that program's.
wine_ratio() { sed -n "s/^    $1: *\([0-9.]*\) x floor.*/\1/p" <<<"$speed"; }
wine_libraries() {
  sed -n "/^    $1:/{n; s/^ *libraries beyond the floor's: \([^;]*\);.*/\1/p}" <<<"$speed"
}

# One run of the Windows program under Wine, its prefix made and its server running (the
# warm-up runs start it, and it waits three seconds for the next; Wine's start-up is most
# of a run), beside the same run of the Linux program.
export WINEPREFIX="$work/wine" WINEDEBUG=-all
"$wine" wineboot --init >/dev/null 2>&1
wine_ms=$(median_ms 20 "$wine $windows/orvandelmuir.exe -m worked-example")
"$wineserver" -k || true
linux_ms=$(median_ms 20 "$build/orvandelmuir -m worked-example")
exe_bytes=$(stat -c %s "$windows/orvandelmuir.exe")
strip -o "$work/orvandelmuir" "$build/orvandelmuir"
linux_bytes=$(stat -c %s "$work/orvandelmuir")
grouped() { sed ':a; s/\B[0-9]\{3\}\>/,&/; ta' <<<"$1"; }

table=$(cat <<TABLE
Measured on $(date -u +%Y-%m-%d) on $(nproc) $(uname -m) cores by \`tools/readme_figures.sh\`, which runs
\`bench/speed.sh\` (each run with only \`PATH\`, \`HOME\`, \`LANG=C.UTF-8\` and \`TERM\` set) and the
benchmarks of the release build:

| Figure | Measured | Target |
|---|---|---|
| whole process on a pseudo-terminal, instructions under callgrind: \`TERM=xterm-256color\`, truecolour, \`xterm\`, \`tmux-256color\` | $(grouped "$(on_terminal TERM=xterm-256color)"), $(grouped "$(on_terminal 'TERM=xterm-256color COLORTERM=truecolor')"), $(grouped "$(on_terminal TERM=xterm)"), $(grouped "$(on_terminal TERM=tmux-256color)") (the one-line C program: $(grouped "$floor_terminal_instructions")) | 120,000 |
| whole process into a pipe, instructions under callgrind | $(grouped "$instructions") (the one-line C program: $(grouped "$floor_instructions")) | 90,000 |
| whole process on a pseudo-terminal, median wall time (report of the host) | $terminal_ratio x a static C program that prints one line, on the same terminal | 1.2 x |
| whole process into a file, median wall time | $ratio x the same C program | 1.2 x |
| peak resident memory, the median of 21 runs | $(grouped "$resident") KB | 850 KB |
| one report that also draws its picture (\`--png\`), median wall time | $picture_ms ms | 5 ms |
| what the picture writer (libpng, zlib, the font, the drawing) costs a plain report on a pseudo-terminal | $picture_instructions instructions, $picture_pages | nothing |
| bytes sent to a UTF-8 truecolour terminal for the full report | $(grouped "$(terminal_bytes 'UTF-8 truecolour')") ($(grouped "$(terminal_bytes 'UTF-8 truecolour inside GNU screen')") inside GNU screen, which needs blanks written out) | 3,000 |
| one number form (\`format_single\`, \`format_using_single\`), median | $forms over the benchmark's values | 2 µs |
| the other commands into a file, median wall time: \`-m ibm-pc-at\`, \`--list-machines\`, \`--describe\`, \`--describe --format=json\` | $(command_ratio '-m ibm-pc-at'), $(command_ratio '--list-machines'), $(command_ratio '--describe'), $(command_ratio '--describe --format=json') x the same C program | 1.2 x |
| \`ORVANDEL.COM\` | $(grouped "$image_bytes") bytes | 48 KB |
| the one memory block \`ORVANDEL.COM\` asks DOS for (code, data and stack) | $(grouped "$block_bytes") bytes | 40 KB |
| the DOS report painted at a slow 8088's pace (DOSBox-X, 8086, 300 instructions a millisecond): CGA, MDA | $(paint_seconds cga) s, $(paint_seconds mda) s | 1 s |
| one run under DOSBox, median wall time | $dosbox_s s | |
| \`orvandelmuir.exe\` (MinGW-w64, static, stripped) | $(grouped "$exe_bytes") bytes (the Linux program, stripped: $(grouped "$linux_bytes") bytes) | |
| one run of \`orvandelmuir.exe\` under Wine $("$wine" --version | sed 's/^wine-//; s/ .*//'), its server running, median wall time (a profile, output discarded) | $wine_ms ms (the Linux program: $linux_ms ms) | |
| \`orvandelmuir.exe\` under Wine, its server running, into a file, median wall time: the report of the host, \`-m ibm-pc-at\`, \`--list-machines\` | $(wine_ratio 'the report of the host'), $(wine_ratio '-m ibm-pc-at'), $(wine_ratio '--list-machines') x a MinGW program that prints one line; libraries loaded beyond that program's: $(wine_libraries 'the report of the host'), $(wine_libraries '-m ibm-pc-at'), $(wine_libraries '--list-machines') | 1.5 x for the report, loading none of the libraries only \`--png\` needs |
TABLE
)
echo "$table"

readonly PAGE=docs/PERFORMANCE.md
readme_with_section "$PAGE" "$BEGIN" "$END" "$table" >"$PAGE.new" ||
  { rm -f "$PAGE.new"; echo "$PAGE lacks the marker lines" >&2; exit 3; }
mv "$PAGE.new" "$PAGE"
