#!/usr/bin/env bash
# Configures a fresh tree and builds each layer's check program alone: every object of the
# layer linked with only the layers it declares. Then shows that the check can fail: a file
# that includes a header of a layer it does not link is refused.
#
#   tests/build/each_layer_alone.sh SOURCE_DIR TREE_DIR [CMAKE_OPTION...]
set -euo pipefail
source_dir=${1:?usage: each_layer_alone.sh SOURCE_DIR TREE_DIR [CMAKE_OPTION...]}
tree=${2:?usage: each_layer_alone.sh SOURCE_DIR TREE_DIR [CMAKE_OPTION...]}
shift 2
rm -rf "$tree"
mkdir -p "$tree"
cmake -G Ninja -S "$source_dir" -B "$tree" -DORV_TESTS=OFF -DORV_DOS=OFF "$@" >"$tree.configure.log" 2>&1 ||
  { cat "$tree.configure.log"; exit 2; }
mapfile -t checks < <(ninja -C "$tree" -t targets all | sed -n 's/^\(orv_[a-z_]*_alone\): .*/\1/p' |
  grep -v '^orv_stray_include_alone$' | sort -u)
[ ${#checks[@]} -gt 0 ] || { echo "each_layer_alone: no layer checks in $tree" >&2; exit 2; }
for check in "${checks[@]}"; do
  if ! cmake --build "$tree" --target "$check" >"$tree.$check.log" 2>&1; then
    cat "$tree.$check.log"
    echo "each_layer_alone: ${check%_alone} does not build alone" >&2
    exit 1
  fi
  echo "${check%_alone} builds alone"
done
if cmake --build "$tree" --target orv_stray_include_alone >"$tree.stray.log" 2>&1 ||
    ! grep -q 'linux/output/write_all.h: No such file' "$tree.stray.log"; then
  cat "$tree.stray.log"
  echo "each_layer_alone: an include across the layers was not refused" >&2
  exit 1
fi
echo "an include across the layers is refused"
