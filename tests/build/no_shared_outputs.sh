#!/usr/bin/env bash
# Configures a Makefile build tree of a source tree and fails when one file is made by the
# rules of two targets. The Makefile generator writes a rule of its own into every target
# that lists a custom command's output, so under make -j two targets may write the same
# file at once.
#
#   tests/build/no_shared_outputs.sh SOURCE_DIR TREE_DIR [CMAKE_OPTION...]
#
# TREE_DIR is emptied first.
set -euo pipefail

source_dir=${1:?usage: no_shared_outputs.sh SOURCE_DIR TREE_DIR [CMAKE_OPTION...]}
tree=${2:?usage: no_shared_outputs.sh SOURCE_DIR TREE_DIR [CMAKE_OPTION...]}
shift 2

rm -rf "$tree"
mkdir -p "$tree"
if ! cmake -G "Unix Makefiles" -S "$source_dir" -B "$tree" "$@" >"$tree/configure.log" 2>&1; then
  cat "$tree/configure.log"
  echo "no_shared_outputs: cannot configure $source_dir" >&2
  exit 2
fi

# Each target's rules are in CMakeFiles/TARGET.dir/build.make. A file is made by a target
# when a rule of that target has commands for it; targets named .PHONY are not files.
mapfile -t rule_files < <(find "$tree" -path '*/CMakeFiles/*.dir/build.make' | sort)
if [ ${#rule_files[@]} -eq 0 ]; then
  echo "no_shared_outputs: no target rules under $tree" >&2
  exit 2
fi
for rule_file in "${rule_files[@]}"; do
  target=$(basename "$(dirname "$rule_file")" .dir)
  awk -v target="$target" '
    /^\.PHONY *:/ { sub(/^\.PHONY *: */, ""); phony[$0] = 1; next }
    /^\t/ { for (file in pending) made[file] = 1; delete pending; next }
    /^[^#%.$ ][^=]*:/ {
      delete pending
      split($0, sides, ":")
      count = split(sides[1], files, " ")
      for (i = 1; i <= count; i++) pending[files[i]] = 1
      next
    }
    { delete pending }
    END { for (file in made) if (!(file in phony)) print file "\t" target }' "$rule_file"
done | sort -u >"$tree/made_by"

if [ ! -s "$tree/made_by" ]; then
  echo "no_shared_outputs: no rules read from $tree" >&2
  exit 2
fi
shared=$(awk -F'\t' '
  { targets[$1] = ($1 in count) ? targets[$1] " and " $2 : $2; count[$1]++ }
  END { for (file in count) if (count[file] > 1) print file " is made by the rules of " targets[file] }
' "$tree/made_by" | sort)
if [ -n "$shared" ]; then
  echo "$shared"
  echo "no_shared_outputs: files made by more than one target: $(echo "$shared" | wc -l)" >&2
  exit 1
fi
echo "no_shared_outputs: $(cut -f1 "$tree/made_by" | sort -u | wc -l) files, each made by one target"
