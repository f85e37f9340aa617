#!/usr/bin/env bash
# Prints, one a line, those of the given Debian packages that are not installed; prints
# nothing where dpkg is not there to ask.
#   tools/missing_packages.sh PACKAGE...
set -euo pipefail
command -v dpkg-query >/dev/null || exit 0
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    echo "$package"
done
