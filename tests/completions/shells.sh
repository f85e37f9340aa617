#!/usr/bin/env bash
# The shell completions as installed under the system's prefix PREFIX, each loaded the way
# its shell loads a command's own, with none of our paths named to any shell: bash with
# bash-completion, fish, and an interactive zsh whose start-up file holds compinit alone.
# bash and fish are asked directly; zsh completes only in its line editor, so it runs in
# tmux and the test reads the screen. Each completes an option, an option's value, the
# shipped machines' names and, for --machine, only the files it takes. The install tests
# run it with their tree laid over /usr (the Debian package) or /usr/local (the default
# prefix of `cmake --install`).
#
#   tests/completions/shells.sh PREFIX
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
system=$1
[ -x "$system/bin/orvandelmuir" ] || fail "$system/bin/orvandelmuir is not installed"

work=$(mktemp -d)
server="orv-completion-$$"
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/folder/trips"
cd "$work/folder"
touch test.ini tape.INI tour.json tally.out trips/run1.out trips/run2.out
# A shell as a new user's: the system's PATH and an empty home. fish finds another prefix's
# completions through XDG_DATA_DIRS, which desktop sessions set to the standard folders.
shell_environment=(env -i "PATH=$system/bin:/usr/bin:/bin" "HOME=$work/home" TERM=xterm
                   LANG=C.UTF-8 XDG_DATA_DIRS=/usr/local/share:/usr/share)

# expect SHELL LINE OUTPUT WORD...: each WORD is one line of OUTPUT; a WORD !NAME is none.
expect() {
  local shell=$1 line=$2 output=$3
  shift 3
  for word in "$@"; do
    if [[ $word == !* ]]; then
      ! grep -qxF -- "${word#!}" <<<"$output" || fail "$shell completes '$line' with '${word#!}': $output"
    else
      grep -qxF -- "$word" <<<"$output" || fail "$shell completes '$line' without '$word': $output"
    fi
  done
}

# bash with bash-completion, as Debian's ~/.bashrc loads it; the completion is loaded on
# first use as a TAB loads it, then asked for the line's last word.
bash_completes() {
  "${shell_environment[@]}" bash -c 'source /usr/share/bash-completion/bash_completion
    __load_completion orvandelmuir || exit 1
    function=$(complete -p orvandelmuir | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
    COMP_LINE=$1 COMP_POINT=${#1}
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    "$function" orvandelmuir "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}" 2>/dev/null
    # Readline shows a folder with its "/".
    for word in "${COMPREPLY[@]}"; do [[ -d $word ]] && word+=/; printf "%s\n" "$word"; done' \
    bash "$1"
}

fish_completes() {
  "${shell_environment[@]}" fish -c 'complete -C $argv[1]' "$1" | cut -f1
}

# zsh's line after TAB TAB, with the list it shows below it, as words one a line. The
# screen is read until it shows every word expected (given after the line), or for 10 s.
zsh_completes() {
  local line=$1
  shift
  tmux -L "$server" kill-server 2>/dev/null || true
  tmux -L "$server" new-session -d -x 150 -y 30 "${shell_environment[*]} zsh -i"
  until tmux -L "$server" capture-pane -p | grep -q '^zsh>'; do sleep 0.1; done
  tmux -L "$server" send-keys "$line" Tab Tab
  local words
  for _ in $(seq 100); do
    sleep 0.1
    words=$(tmux -L "$server" capture-pane -p | tr -s ' ' '\n')
    local missing=0
    for word in "$@"; do grep -qxF -- "$word" <<<"$words" || missing=1; done
    [ "$missing" -eq 0 ] && break
  done
  tmux -L "$server" kill-server
  printf '%s\n' "$words"
}
cat >"$work/home/.zshrc" <<'ZSHRC'
PROMPT='zsh> '
autoload -Uz compinit && compinit
ZSHRC

machines=(ibm-pc-xt-286-5162 ibm-pc-xt-5160 ibm-pc-xt-5160-1986)
for shell in bash fish zsh; do
  # bash and zsh complete a long option that takes a value up to its '=', fish to its name.
  expect "$shell" "orvandelmuir --ma" \
    "$("${shell}_completes" "orvandelmuir --ma" --machine= | sed 's/=$//')" --machine
  expect "$shell" "orvandelmuir -m ibm-pc-x" \
    "$("${shell}_completes" "orvandelmuir -m ibm-pc-x" "${machines[@]}")" "${machines[@]}"
  # The names, the folders and the profiles, never a file that --machine takes as a name;
  # in a folder, every file.
  offered=(tandy-1000-sl toshiba-t1000 test.ini tape.INI tour.json trips/)
  expect "$shell" "orvandelmuir -m t" \
    "$("${shell}_completes" "orvandelmuir -m t" "${offered[@]}" | sed 's/[*@]$//')" \
    "${offered[@]}" '!tally.out'
  expect "$shell" "orvandelmuir -m trips/" \
    "$("${shell}_completes" "orvandelmuir -m trips/" run1.out run2.out | sed 's|^trips/||')" \
    run1.out run2.out
done
expect bash "--monitor a" "$(bash_completes "orvandelmuir --monitor a")" amber
expect fish "--monitor a" "$(fish_completes "orvandelmuir --monitor a")" amber
expect zsh "--format=" "$(zsh_completes "orvandelmuir --format=" json text)" json text
echo "bash, fish and zsh complete the options, their values, the shipped machines and the profiles from $system"
