#!/usr/bin/env bash
# Installs what the tests need, builds every target with Ninja and runs every test:
# the unit and end-to-end tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the checks that need a release build (the build's rules, DOS image, DOSBox runs,
# fuzzing, the install, the Debian package and the man pages), then the benchmarks, which
# print their figures.
set -euo pipefail
cd "$(dirname "$0")"

packages=(git cmake make ninja-build g++ clang-format libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
          bcc bin86 elks-libc nasm gcc-avr dosbox mtools dosfstools zip unzip libvterm-dev tmux hyperfine time
          libpng-dev zlib1g-dev
          console-setup-linux man-db groff lintian strace g++-mingw-w64-x86-64-posix wine64
          bash-completion zsh fish jq nlohmann-json3-dev)
mapfile -t missing < <(tools/missing_packages.sh "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

git ls-files '*.c' '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# A tree made by another generator is made again: CMake keeps a tree's generator for good.
configure() {
  local tree=$1
  shift
  if [ -f "$tree/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$tree/CMakeCache.txt"; then
    rm -rf "$tree"
  fi
  cmake -G Ninja -S . -B "$tree" "$@"
}

jobs=$(nproc)
configure build/sanitize -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DORV_TESTS=ON -DORV_WERROR=ON
cmake --build build/sanitize -j "$jobs"
configure build/release -DCMAKE_BUILD_TYPE=Release -DORV_SANITIZE=OFF -DORV_TESTS=ON -DORV_WERROR=ON
cmake --build build/release -j "$jobs"
# DOSBox-X for the DOS tests and the DOS paint benchmark: the npm package emulators (its
# WebAssembly build, run in node), in the release tree.
emulators=build/release/emulators
if [ "$(node -p "require('./$emulators/node_modules/emulators/package.json').version" 2>/dev/null)" != 8.4.2 ]; then
  npm install --prefix "$emulators" --no-audit --no-fund --loglevel=error emulators@8.4.2
fi
# The Windows program, cross-built by MinGW-w64, and its zip: the release tree's windows tests
# run it under Wine.
configure build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DORV_WERROR=ON
cmake --build build/windows -j "$jobs"
(cd build/windows && cpack -G ZIP -B package >/dev/null)
# The profile fuzzer wants clang's libFuzzer: a third tree, configured with clang, that builds
# only the layers it links.
configure build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_FUZZ=ON -DORV_WERROR=ON
cmake --build build/fuzz -j "$jobs"

# Labels: unit (in-process) and e2e (the program run) here, the rest in the release tree:
# build (the build's own rules), dos (the image and DOSBox), install (the installed and
# packaged program, the man pages), memory, windows (the Windows program under Wine); fuzz in
# the fuzzer's tree.
ctest --test-dir build/sanitize -L 'unit|e2e' --no-tests=error --output-on-failure -j "$jobs"
ctest --test-dir build/release -LE 'unit|e2e' --no-tests=error --output-on-failure -j "$jobs"
ctest --test-dir build/fuzz -L fuzz --no-tests=error --output-on-failure

# Benchmarks and size figures: they print, they do not judge.
build/release/orv_number_forms_bench --benchmark_min_time=0.05
build/release/orv_terminal_bytes
bench/speed.sh build/release 1000 build/windows
bench/dos_paint.sh build/release
echo "All tests passed."
