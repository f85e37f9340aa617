#!/usr/bin/env bash
# Builds the Debian package of the build (cpack -G DEB), checks its control fields and
# lintian's verdict, extracts it into a temporary folder (it is never installed) and runs
# the program from there.
#
#   tests/install/debian_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
architecture=$(dpkg --print-architecture)
deb=$work/package/orvandelmuir_2.3-1_${architecture}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"

[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section is not utils"
[ -z "$(dpkg-deb -f "$deb" Depends Pre-Depends)" ] || fail "the package has dependencies"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "the package has no description"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/orvandelmuir
[ "$("$program" --version)" = "orvandelmuir 2.3" ] || fail "--version"
for file in usr/share/man/man1/orvandelmuir.1.gz usr/share/man/man5/orvandelmuir-profile.5.gz \
            usr/share/doc/orvandelmuir/README usr/share/doc/orvandelmuir/copyright; do
  [ -f "$work/root/$file" ] || fail "$file is not in the package"
done
"$build/orvandelmuir" --machine "$source/machines/ibm-pc-at.ini" --screen "$work/expected.bin" >/dev/null
(cd / && env -u ORVANDELMUIR_MACHINE "$program" --machine ibm-pc-at --screen "$work/packaged.bin" >/dev/null)
cmp -s "$work/expected.bin" "$work/packaged.bin" || fail "the packaged program paints another screen"
echo "$(basename "$deb") extracted and run"
