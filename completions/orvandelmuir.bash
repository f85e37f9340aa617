# bash completion for orvandelmuir                                 -*- shell-script -*-
# Options, their values, and the names of the shipped machines as the program itself
# lists them, so that a profile installed later completes too.

_orvandelmuir_machines() {
  "$1" --list-machines 2>/dev/null | while read -r name _; do printf '%s\n' "$name"; done
}

# What --machine takes: a shipped machine's name, "-", a folder, or a file that it takes
# as one: any path with a "/", or a name ending in .ini or .json.
_orvandelmuir_machine_values() {
  if [[ $cur == */* ]]; then
    _filedir
    return
  fi
  COMPREPLY=($(compgen -W "$(_orvandelmuir_machines "$1") -" -- "$cur"))
  _filedir '@(ini|json)'
}

_orvandelmuir() {
  local cur prev words cword split
  _init_completion -s || return

  case $prev in
    -m | --machine)
      _orvandelmuir_machine_values "$1"
      return
      ;;
    -s | --screen | --png)
      _filedir
      return
      ;;
    --monitor | --phosphor)
      COMPREPLY=($(compgen -W 'colour green amber white lcd' -- "$cur"))
      return
      ;;
    --color | --colour)
      # The value of --color is optional: only "--color=WHEN" gives one.
      if [[ $split ]]; then
        COMPREPLY=($(compgen -W 'always yes force never no none auto tty if-tty' -- "$cur"))
        return
      fi
      ;;
    --format)
      COMPREPLY=($(compgen -W 'text json' -- "$cur"))
      return
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--machine= --screen= --png= --monitor= --phosphor= --color
      --color= --colour --colour= --format= --inline --describe --list-machines --help
      --version -m -s -h -V' -- "$cur"))
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
  fi
} && complete -F _orvandelmuir orvandelmuir

# ex: filetype=sh
