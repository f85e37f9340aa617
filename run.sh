#!/usr/bin/env bash
# Builds orvandelmuir and shows the report of this machine.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORV_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target orvandelmuir >/dev/null
exec build/release/orvandelmuir "$@"
