#!/usr/bin/env bash
# Makes the README's pictures of the screen, as each machine's monitor shows it, with the
# program's own --png drawing (ORVANDELMUIR_PNG): the worked example on its EGA colour
# display, an IBM PC XT on its green monochrome monitor, and an IBM PS/2 Model 80 (VGA).
#
#   tools/make_pictures.sh [PROGRAM] [FOLDER]
#
# PROGRAM defaults to build/release/orvandelmuir, FOLDER to docs/pictures. Needs the
# console font FullGreek-VGA16 (Debian's console-setup-linux) unless ORVANDELMUIR_FONT names one.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/orvandelmuir}
folder=${2:-docs/pictures}
mkdir -p "$folder"

for machine in worked-example ibm-pc-xt-5160 ibm-ps2-model-80; do
  env -u ORVANDELMUIR_PHOSPHOR ORVANDELMUIR_MACHINE="machines/$machine.ini" \
    ORVANDELMUIR_PNG="$folder/$machine.png" "$program" >/dev/null
  echo "$folder/$machine.png"
done
