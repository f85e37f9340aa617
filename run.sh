#!/usr/bin/env bash
# Builds orvandelmuir and shows the report of this machine.
set -euo pipefail
cd "$(dirname "$0")"

# On Debian, says which of the packages the build needs are missing, and how to get them.
mapfile -t missing < <(tools/missing_packages.sh cmake g++ libpng-dev zlib1g-dev nlohmann-json3-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "run.sh needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

# The program alone: ORVANDEL.COM, which needs the 8086 compiler, is test.sh's.
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DORV_TESTS=OFF -DORV_DOS=OFF >/dev/null
cmake --build build/run -j "$(nproc)" --target orvandelmuir >/dev/null
exec build/run/orvandelmuir "$@"
