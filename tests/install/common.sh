# What the install tests share, sourced with BUILD_DIR and SOURCE_DIR as the script's
# arguments: both as absolute paths in $build and $source, a temporary folder $work that
# is removed on exit, fail, and the version the build gives its program and its package.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$("$build/orvandelmuir" --version | sed -n 's/^orvandelmuir //p')
[ -n "$version" ] || fail "the build's program gives no version"

# The program paints for the shipped name ibm-pc-at, run from another folder and without
# ORVANDELMUIR_MACHINE, exactly what the build's program paints for the source tree's file.
expect_shipped_profile_paints_as_source() {
  local program=$1
  "$build/orvandelmuir" --machine "$source/machines/ibm-pc-at.ini" --screen "$work/expected.bin" >/dev/null
  (cd / && env -u ORVANDELMUIR_MACHINE "$program" --machine ibm-pc-at --screen "$work/shipped.bin" >/dev/null)
  cmp -s "$work/expected.bin" "$work/shipped.bin" || fail "$program --machine ibm-pc-at paints another screen"
}
