#!/usr/bin/env bash
# Installs what the tests need, builds every target and runs every test:
# the unit and end-to-end tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the checks that need a release build (DOS image, DOSBox runs, fuzzing), then the
# benchmarks, which print their figures.
set -euo pipefail
cd "$(dirname "$0")"

packages=(git cmake make g++ clang-format libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
          g++-multilib dosbox libvterm-dev tmux hyperfine time)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

jobs=$(nproc)
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DORV_TESTS=ON
cmake --build build/sanitize -j "$jobs"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORV_SANITIZE=OFF -DORV_TESTS=ON
cmake --build build/release -j "$jobs"

ctest --test-dir build/sanitize -L unit --no-tests=error --output-on-failure -j "$jobs"
ctest --test-dir build/release -LE unit --no-tests=error --output-on-failure -j "$jobs"

# Benchmarks and size figures: they print, they do not judge.
build/release/orv_number_forms_bench --benchmark_min_time=0.05
build/release/orv_terminal_bytes
bench/speed.sh build/release 300
echo "All tests passed."
