#!/usr/bin/env bash
# Builds the Debian package of the build (cpack -G DEB), checks its control fields and
# lintian's verdict, extracts it into a temporary folder (it is never installed) and runs
# the program from there.
#
#   tests/install/debian_package.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
architecture=$(dpkg --print-architecture)
deb=$work/package/orvandelmuir_${version}-1_${architecture}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"

[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section is not utils"
head -n 1 "$source/packaging/debian/changelog" | grep -qF "orvandelmuir ($version-1)" ||
  fail "packaging/debian/changelog does not begin with version $version-1"
[ -z "$(dpkg-deb -f "$deb" Depends Pre-Depends)" ] || fail "the package has dependencies"
# Without the console font only --png fails, so the font's package is recommended.
[ "$(dpkg-deb -f "$deb" Recommends)" = console-setup-linux ] || fail "it does not recommend the font"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "the package has no description"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/orvandelmuir
[ "$("$program" --version | head -n 1)" = "orvandelmuir $version" ] || fail "--version"
grep -qx "License: MIT" "$work/root/usr/share/doc/orvandelmuir/copyright" ||
  fail "the copyright file names no MIT licence"
for file in usr/share/man/man1/orvandelmuir.1.gz usr/share/man/man5/orvandelmuir-profile.5.gz \
            usr/share/doc/orvandelmuir/README usr/share/doc/orvandelmuir/copyright \
            usr/share/bash-completion/completions/orvandelmuir \
            usr/share/zsh/vendor-completions/_orvandelmuir \
            usr/share/fish/vendor_completions.d/orvandelmuir.fish; do
  [ -f "$work/root/$file" ] || fail "$file is not in the package"
done
expect_shipped_profile_paints_as_source "$program"

# Debian's zsh looks where the package puts its completion (and only there: site-functions
# of /usr is not its own), and each shell completes from the packaged files as installed.
zsh -fc 'print -l $fpath' | grep -qx /usr/share/zsh/vendor-completions ||
  fail "Debian's zsh does not look in /usr/share/zsh/vendor-completions"
[ ! -e "$work/root/usr/share/zsh/site-functions" ] || fail "the package has a zsh folder zsh does not read"
if can_lay_over; then
  laid_over "$work/root/usr" /usr "$source/tests/completions/shells.sh" /usr
else
  echo "no mount namespace with an overlay here: the shells are not run"
fi
echo "$(basename "$deb") extracted and run"
