#!/usr/bin/env bash
# The man pages format without a warning and are headed with the program's version, and
# orvandelmuir(1) is held to the program: its options are those of --help, its variables
# those the help names, its exit statuses those the help lists, and every terminal rule it
# states is what the program does on such a terminal.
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
help=$("$program" --help)
# The text of one section of the page, from its heading to the next.
section() { sed -n "/^$1\$/,/^[A-Z]/p" <<<"$page" | sed '1d;$d'; }
same_set() { # what, the page's words, the program's words
  [ "$(sort -u <<<"$2")" = "$(sort -u <<<"$3")" ] ||
    fail "orvandelmuir(1) and the program differ on the $1: $(diff <(sort -u <<<"$2") <(sort -u <<<"$3") | tr '\n' ' ')"
}

# An option of the page is one its entries are headed by.
same_set options "$(section OPTIONS | grep -E '^       -' | grep -o -- '--[a-z][a-z-]*')" \
  "$(grep -o -- '--[a-z][a-z-]*' <<<"$help")"
same_set variables "$(section ENVIRONMENT | grep -o 'ORVANDELMUIR_[A-Z]*')" \
  "$(grep -o 'ORVANDELMUIR_[A-Z]*' <<<"$help")"
same_set "exit statuses" "$(section 'EXIT STATUS' | grep -oE '^       [0-9]+(, [0-9]+)*' | grep -oE '[0-9]+')" \
  "$(sed -n '/^Exit status:/,/^$/p' <<<"$help" | grep -oE '(^|[ ,;:])[0-9]+' | grep -oE '[0-9]+')"

# Each terminal the page names, and what the program sends it: on a pseudo-terminal (script),
# the escapes of its colour style; the page must name the setting.
painted() { # variables...
  env -i PATH="$PATH" LANG=C.UTF-8 "$@" script -qec "'$program' -m worked-example" /dev/null
}
expect_style() { # the page's word, what the output must hold (a grep -E pattern, or none), variables...
  local word=$1 pattern=$2
  shift 2
  section ENVIRONMENT | grep -qF -- "$word" || fail "orvandelmuir(1) does not name $word"
  local out
  out=$(painted "$@")
  if [ "$pattern" = none ]; then
    ! grep -q $'\x1b\\[[0-9;]*m' <<<"$out" || fail "$* draws with colour or bold escapes"
  else
    grep -qE -- "$pattern" <<<"$out" || fail "$* does not draw as orvandelmuir(1) says ($pattern)"
  fi
}
esc=$'\x1b'
expect_style truecolor "${esc}\\[38;2;" TERM=xterm COLORTERM=truecolor
expect_style 24bit "${esc}\\[38;2;" TERM=xterm COLORTERM=24bit
expect_style 256color "${esc}\\[38;5;" TERM=xterm COLORTERM=256color
expect_style xterm-256color "${esc}\\[38;5;" TERM=xterm-256color
expect_style "16 ANSI colours" "${esc}\\[(3[0-7]|9[0-7])m" TERM=xterm
expect_style vt100 "${esc}\\[1m" TERM=vt100
expect_style NO_COLOR "${esc}\\[1m" TERM=xterm-256color NO_COLOR=1
expect_style dumb none TERM=dumb
! painted TERM=vt100 | grep -q "${esc}\\[[34]8;" || fail "vt100 is drawn with colour"
echo "man pages format cleanly and hold the program's options, variables, exit statuses and terminal rules"
