#!/usr/bin/env bash
# Each shell's completion, loaded as that shell loads it, completes an option, an option's
# value and a shipped machine's name (which the program lists, so its build tree's profiles
# count). bash and fish are asked directly; zsh completes only in its line editor, so it runs
# inside tmux and the test reads the screen.
#
#   tests/completions/shells.sh SOURCE_DIR PROGRAM
set -euo pipefail
completions=$(realpath "$1")/completions
program=$(realpath "$2")
work=$(mktemp -d)
trap 'tmux -L "orv-completion-$$" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$work/bin" "$work/zsh"
ln -s "$program" "$work/bin/orvandelmuir"
cd "$work"
export PATH="$work/bin:$PATH"

# expect SHELL LINE OUTPUT WORD...: each WORD is one line of OUTPUT.
expect() {
  local shell=$1 line=$2 output=$3
  shift 3
  for word in "$@"; do
    grep -qxF -- "$word" <<<"$output" || fail "$shell completes '$line' without '$word': $output"
  done
}

bash_completes() {
  bash -c 'source /usr/share/bash-completion/bash_completion
    source "$1/orvandelmuir.bash"
    COMP_LINE=$2 COMP_POINT=${#2}
    read -ra COMP_WORDS <<<"$2"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _orvandelmuir orvandelmuir "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}" 2>/dev/null
    printf "%s\n" "${COMPREPLY[@]}"' bash "$completions" "$1"
}

fish_completes() {
  fish --no-config -c 'source $argv[1]/orvandelmuir.fish; complete -C $argv[2]' \
    "$completions" "$1" | cut -f1
}

# zsh's line after TAB TAB, with the list it shows below it, as words one a line. The
# screen is read until it shows every word expected (given after the line), or for 10 s.
zsh_completes() {
  local line=$1 server="orv-completion-$$"
  shift
  tmux -L "$server" kill-server 2>/dev/null || true
  tmux -L "$server" new-session -d -x 150 -y 30 \
    "env -i PATH='$PATH' HOME='$work' TERM=xterm ZDOTDIR='$work/zsh' zsh -i"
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
cat >"$work/zsh/.zshrc" <<ZSHRC
PROMPT='zsh> '
fpath=('$completions' \$fpath)
autoload -Uz compinit && compinit -u -D
ZSHRC

machines=(ibm-pc-xt-286-5162 ibm-pc-xt-5160 ibm-pc-xt-5160-1986)
for shell in bash fish zsh; do
  # bash and zsh complete a long option that takes a value up to its '=', fish to its name.
  expect "$shell" "orvandelmuir --ma" \
    "$("${shell}_completes" "orvandelmuir --ma" --machine= | sed 's/=$//')" --machine
  expect "$shell" "orvandelmuir -m ibm-pc-x" \
    "$("${shell}_completes" "orvandelmuir -m ibm-pc-x" "${machines[@]}")" "${machines[@]}"
done
expect bash "--monitor a" "$(bash_completes "orvandelmuir --monitor a")" amber
expect fish "--monitor a" "$(fish_completes "orvandelmuir --monitor a")" amber
expect zsh "--format=" "$(zsh_completes "orvandelmuir --format=" json text)" json text
echo "bash, fish and zsh complete the options, their values and the shipped machines"
