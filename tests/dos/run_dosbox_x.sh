#!/bin/sh
# Runs DOS commands once under DOSBox-X (the npm package `emulators`, in node), headless.
# Usage: run_dosbox_x.sh DOS_DIR WORK_DIR MACHINE CPUTYPE CYCLES [COMMAND [SCREEN_IMAGE
# [FILE...]]]
# The arguments are run_dosbox.sh's, CYCLES after CPUTYPE: the [cpu] cycles setting ("max",
# "fixed 300"). NODE_PATH names the node_modules folder that holds `emulators`.
# DOS_DIR's .COM programs and the FILEs are copied to WORK_DIR, which becomes drive C:;
# COMMAND's lines (ORVFACTS.COM unless given) run from C:\RUN.BAT, and every file of C: is
# copied back to WORK_DIR at the end, ERRLEVEL.TXT holding the errorlevel of COMMAND's last
# line (two digits at least: 05).
set -eu
dos_dir=$1 work_dir=$2 machine=$3 cputype=$4 cycles=$5
command=${6:-ORVFACTS.COM}
screen_image=${7-C:\\ORV.BIN}
shift $(($# < 7 ? $# : 7))
here=$(dirname "$0")

# DOSBox-X's WebAssembly build crashes now and then, mostly at start-up: such a run is made
# again from a fresh folder, five times at the most, and each crash is said.
attempt=1
while :; do
  rm -rf "$work_dir"
  mkdir -p "$work_dir"
  cp "$dos_dir"/*.COM "$@" "$work_dir/"

  # A goto in [autoexec] crashes this DOSBox-X, so the commands and the errorlevel's
  # reading sit in a batch file of their own.
  {
    printf '@echo off\r\n'
    printf 'set ORVANDELMUIR_SCREEN=%s\r\n' "$screen_image"
    printf '%s\n' "$command" | sed 's/$/\r/'
    # The errorlevel, digit by digit: IF ERRORLEVEL N holds for every N up to it (and,
    # in this DOSBox-X, for N above 255 taken modulo 256, so those are never asked).
    sed 's/$/\r/' <<'BAT'
set H=
for %%d in (1 2) do if errorlevel %%d00 set H=%%d
for %%d in (0 1 2 3 4 5) do if errorlevel %H%%%d0 set T=%H%%%d
if not "%H%"=="2" for %%d in (6 7 8 9) do if errorlevel %H%%%d0 set T=%H%%%d
for %%d in (0 1 2 3 4 5) do if errorlevel %T%%%d set U=%T%%%d
if not "%T%"=="25" for %%d in (6 7 8 9) do if errorlevel %T%%%d set U=%T%%%d
echo %U%> ERRLEVEL.TXT
echo done> DONE.TXT
BAT
  } > "$work_dir/RUN.BAT"

  cat > "$work_dir/dosbox.conf" <<CONF
[dosbox]
machine=$machine
memsize=16
[cpu]
core=normal
cputype=$cputype
cycles=$cycles
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
[autoexec]
@echo off
mount c .
c:
call RUN.BAT
CONF

  status=0
  node "$here/dosbox_x.js" "$work_dir" || status=$?
  [ "$status" -eq 75 ] && [ "$attempt" -lt 5 ] || break
  echo "DOSBox-X crashed (attempt $attempt), running it again:" >&2
  grep -m 1 '^crash:' "$work_dir/dosbox.log" >&2
  attempt=$((attempt + 1))
done
[ "$status" -eq 0 ] || { echo "DOSBox-X run failed, see $work_dir/dosbox.log" >&2; exit 1; }
