#!/usr/bin/env bash
# Makes the README's pictures of the screen, each in its adapter's cells as the machine's
# monitor shows it, with the program's own --png drawing (ORVANDELMUIR_PNG): the worked
# example on its EGA's 200-line colour display (8 x 8 cells, 640 x 400), an IBM PC XT on its
# green monochrome monitor (9 x 14, 720 x 350), and an IBM PS/2 Model 80 (VGA, 9 x 16,
# 720 x 400).
#
#   tools/make_pictures.sh [PROGRAM] [FOLDER]
#
# PROGRAM defaults to build/release/orvandelmuir, FOLDER to docs/pictures. Needs the
# console fonts FullGreek-VGA8, -VGA14 and -VGA16 (Debian's console-setup-linux).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/orvandelmuir}
folder=${2:-docs/pictures}
mkdir -p "$folder"

for machine in worked-example ibm-pc-xt-5160 ibm-ps2-model-80; do
  env -u ORVANDELMUIR_PHOSPHOR -u ORVANDELMUIR_MONITOR -u ORVANDELMUIR_FONT ORVANDELMUIR_MACHINE="machines/$machine.ini" \
    ORVANDELMUIR_PNG="$folder/$machine.png" "$program" >/dev/null
  echo "$folder/$machine.png"
done
