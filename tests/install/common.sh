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

# Runs the command in a mount namespace of its own in which the installed tree PREFIX is
# laid over the system's prefix SYSTEM (an overlay: SYSTEM's own files stay), so the system
# holds it as if it were installed there. can_lay_over tells first whether that can be done
# here (as root, or in a user namespace).
namespace=(unshare -m)
[ "$(id -u)" -eq 0 ] || namespace=(unshare -rm)
laid_over() { # PREFIX SYSTEM COMMAND...
  "${namespace[@]}" sh -c 'mount -t overlay overlay -o "lowerdir=$1:$2" "$2" && shift 2 && exec "$@"' \
    sh "$@"
}
can_lay_over() {
  laid_over "$work" /usr/local true 2>/dev/null
}
