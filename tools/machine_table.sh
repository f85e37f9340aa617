#!/usr/bin/env bash
# Writes the table of the shipped machine profiles into docs/PROFILES.md, between its two
# marker lines: one row a profile, by year and name, from the profile's first line (its
# description) and its "# Year:" line. With --check it changes nothing and says whether
# the table there is current (status 1 and the difference when it is not).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
# shellcheck source=tools/readme_section.sh
. tools/readme_section.sh

readonly BEGIN='<!-- machine table: written by tools/machine_table.sh from machines/*.ini -->'
readonly END='<!-- end of machine table -->'
readonly PAGE=docs/PROFILES.md

table() {
  echo '| Name | Year | What it shows |'
  echo '|---|---|---|'
  for file in machines/*.ini; do
    local name description year
    name=$(basename "$file" .ini)
    description=$(head -n 1 "$file" | sed -e 's/^# *//' -e 's/|/\\|/g')
    year=$(sed -n 's/^# Year: *\([0-9]\{4\}\).*/\1/p' "$file" | head -n 1)
    if [ -z "$year" ]; then
      echo "tools/machine_table.sh: $file has no \"# Year: YYYY\" line" >&2
      exit 2
    fi
    printf '%s\t%s\t%s\n' "$year" "$name" "$description"
  done | sort -t "$(printf '\t')" -k1,1n -k2,2 |
    awk -F '\t' '{ printf "| `%s` | %s | %s |\n", $2, $1, $3 }'
}

new_page=$(readme_with_section "$PAGE" "$BEGIN" "$END" "$(table)") || {
  echo "tools/machine_table.sh: $PAGE needs the marker lines $BEGIN and $END" >&2
  exit 2
}
if [ "${1:-}" = "--check" ]; then
  if ! difference=$(diff -u "$PAGE" <(printf '%s\n' "$new_page")); then
    echo "$PAGE's machine table is not current; run tools/machine_table.sh"
    printf '%s\n' "$difference"
    exit 1
  fi
  exit 0
fi
printf '%s\n' "$new_page" > "$PAGE"
