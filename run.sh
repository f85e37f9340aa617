#!/usr/bin/env bash
# Builds orvandelmuir and shows the report of this machine.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DORV_TESTS=OFF >/dev/null
cmake --build build/run -j "$(nproc)" --target orvandelmuir >/dev/null
exec build/run/orvandelmuir "$@"
