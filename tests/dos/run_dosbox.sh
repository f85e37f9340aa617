#!/bin/sh
# Runs ORVFACTS.COM (which runs ORVANDEL.COM) once under DOSBox, headless.
# Usage: run_dosbox.sh DOS_DIR WORK_DIR MACHINE CPUTYPE [COMMAND [SCREEN_IMAGE [FILE...]]]
# COMMAND is the DOS command line to run, ORVFACTS.COM unless given; SCREEN_IMAGE the
# value of ORVANDELMUIR_SCREEN, C:\ORV.BIN unless given, and left unset when empty.
# DOS_DIR holds the programs; WORK_DIR becomes drive C:, with them and the FILEs (floppy
# images to mount, say), and receives FACTS.TXT, SCREEN.BIN (the screen ORVFACTS.COM read
# back) and ORV.BIN (the screen image that ORVANDEL.COM saved itself), and dosbox.conf and
# dosbox.log.
set -eu
dos_dir=$1 work_dir=$2 machine=$3 cputype=$4
command=${5:-ORVFACTS.COM}
screen_image=${6-C:\\ORV.BIN}
shift $(($# < 6 ? $# : 6))

rm -rf "$work_dir"
mkdir -p "$work_dir"
cp "$dos_dir"/*.COM "$@" "$work_dir/"
set_screen_image=
[ -z "$screen_image" ] || set_screen_image="set ORVANDELMUIR_SCREEN=$screen_image"

cat > "$work_dir/dosbox.conf" <<CONF
[sdl]
usescancodes=false
[dosbox]
machine=$machine
memsize=16
[cpu]
core=normal
cputype=$cputype
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
disney=false
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
[autoexec]
@echo off
mount c "$work_dir"
c:
$set_screen_image
$command
exit
CONF

# A run takes about a second; the limit only stops a hung emulator.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 \
  dosbox -conf "$work_dir/dosbox.conf" -noconsole > "$work_dir/dosbox.log" 2>&1
test -s "$work_dir/FACTS.TXT"
