#!/usr/bin/env bash
# The man pages format without a warning and are headed with the program's version, and
# orvandelmuir(1) documents every option of --help.
#
#   tests/install/man_pages.sh SOURCE_DIR PROGRAM
set -euo pipefail
source=$(realpath "$1")
program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$("$program" --version | head -n 1)
for page in "$source"/man/orvandelmuir.1 "$source"/man/orvandelmuir-profile.5; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  head -n 1 "$page" | grep -qF "\"$version\"" || fail "$(basename "$page") is not headed $version"
done
page=$(MANWIDTH=200 man -l "$source/man/orvandelmuir.1" 2>/dev/null)
for option in $("$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "orvandelmuir(1) does not document $option"
done
echo "man pages format cleanly and document every option"
