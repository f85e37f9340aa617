#!/usr/bin/env bash
# Installs into a temporary prefix, moves the prefix elsewhere, and runs the program from
# there: it must find its shipped profiles under the moved prefix, not in the source tree.
#
#   tests/install/install_and_move.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved
program=$prefix/bin/orvandelmuir

for file in bin/orvandelmuir share/man/man1/orvandelmuir.1.gz share/man/man5/orvandelmuir-profile.5.gz \
            share/doc/orvandelmuir/README share/orvandelmuir/machines/ibm-pc-at.ini \
            share/bash-completion/completions/orvandelmuir share/zsh/site-functions/_orvandelmuir \
            share/fish/vendor_completions.d/orvandelmuir.fish; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/share/zsh/vendor-completions" ] || fail "the Debian package's zsh folder is installed"
if [ -f "$build/dos/ORVANDEL.COM" ]; then
  cmp -s "$build/dos/ORVANDEL.COM" "$prefix/share/orvandelmuir/dos/ORVANDEL.COM" ||
    fail "ORVANDEL.COM is not installed as built"
fi
# Each page and picture the installed README links is where its link leads.
doc=$prefix/share/doc/orvandelmuir
pages=$(grep -o '](docs/[^)]*)' "$doc/README" | sed 's/^](//; s/)$//' | sort -u)
[ -n "$pages" ] || fail "the installed README links nothing in docs/"
for page in $pages; do
  [ -f "$doc/$page" ] || fail "$page, which the README links, is not installed"
done
[ ! -e "$prefix/share/lintian" ] || fail "the Debian package's own files are installed"
[ "$(ls "$prefix/share/orvandelmuir/machines"/*.ini | wc -l)" -eq "$(ls "$source/machines"/*.ini | wc -l)" ] ||
  fail "not every shipped profile is installed"

# The shipped name paints what the source tree's profile paints.
expect_shipped_profile_paints_as_source "$program"

# As installed in /usr/local, each shell completes from the installed files alone.
if can_lay_over; then
  laid_over "$prefix" /usr/local "$source/tests/completions/shells.sh" /usr/local
else
  echo "no mount namespace with an overlay here: the shells are not run"
fi

# Only the installed profiles are known: one taken away is neither listed nor found.
rm "$prefix/share/orvandelmuir/machines/worked-example.ini"
listing=$("$program" --list-machines)
description=$(head -n 1 "$prefix/share/orvandelmuir/machines/ibm-pc-at.ini" | sed 's/^# *//')
sed -n 's/^ibm-pc-at  *//p' <<<"$listing" | grep -qxF "$description" ||
  fail "ibm-pc-at is not listed with its description: $listing"
! grep -q '^worked-example ' <<<"$listing" || fail "a profile of the source tree is listed"
[ "$(wc -l <<<"$listing")" -eq "$(ls "$prefix/share/orvandelmuir/machines"/*.ini | wc -l)" ] ||
  fail "--list-machines does not list the installed profiles one a line"
status=0
"$program" --machine worked-example >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a removed profile's name gave status $status"
grep -q "no shipped machine is named 'worked-example'" "$work/err" || fail "$(cat "$work/err")"
# The moved program never looks into a folder of the machine it was built on, not even to
# ask whether one exists: every file it names is traced (where the system lets strace trace).
if strace -o /dev/null true 2>/dev/null; then
  for arguments in "--list-machines" "--machine ibm-pc-at" "--machine no-such-name"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    (cd / && strace -f -e trace=%file -o "$work/trace" "$program" $arguments >/dev/null 2>&1) || true
    ! grep -F -e "\"$build" -e "\"$source" "$work/trace" ||
      fail "$arguments looks into the build tree or the source tree"
  done
else
  echo "strace cannot trace here: the installed program's file names are not checked"
fi
# A program copied out of its prefix finds the system's shipped machines, where there are
# any (here the prefix laid over /usr/local), else says every folder it looked in.
mkdir -p "$work/alone/bin"
copy=$work/alone/bin/orv
cp "$program" "$copy"
if can_lay_over; then
  [ "$(laid_over "$prefix" /usr/local "$copy" --list-machines)" = "$listing" ] ||
    fail "the copied program does not list the machines of /usr/local"
  laid_over "$prefix" /usr/local "$copy" -m ibm-pc-at --screen "$work/copied.bin" >/dev/null
  "$program" -m ibm-pc-at --screen "$work/installed.bin" >/dev/null
  cmp -s "$work/copied.bin" "$work/installed.bin" || fail "the copied program paints another ibm-pc-at"
fi
if [ ! -e /usr/local/share/orvandelmuir ] && [ ! -e /usr/share/orvandelmuir ]; then
  status=0
  "$copy" --list-machines >/dev/null 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "--list-machines without shipped machines gave status $status"
  looked="$work/alone/share/orvandelmuir/machines, /usr/local/share/orvandelmuir/machines or"
  grep -qxF "orvandelmuir: no shipped machines are installed in $looked /usr/share/orvandelmuir/machines" \
    "$work/err" || fail "$(cat "$work/err")"
fi
echo "installed, moved and run from $prefix"
