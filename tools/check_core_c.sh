#!/usr/bin/env bash
# Checks that the core's C sources keep the rules bcc needs (docs/CLEAN_C.md), printing each
# place that breaks one.
#
#   tools/check_core_c.sh widths FILE.c...   compiled by avr-gcc (16-bit int, 32-bit long, as
#       bcc has them) as C89 with every warning an error: an argument that a prototype
#       converts to another width or signedness (-Wtraditional-conversion), which bcc -ansi
#       would pass unconverted, fails, and so does anything that is not C89.
#   tools/check_core_c.sh records FILE.c...  no function type takes a record by value: every
#       parameter list in clang's syntax tree of the file (declarations, definitions and
#       pointers to functions alike) is read, with the names of the records it declares.
set -euo pipefail
src="$(cd "$(dirname "$0")/../src" && pwd)"
mode=$1
shift
[ $# -gt 0 ] || { echo "usage: $0 widths|records FILE.c..." >&2; exit 2; }

failed=0
case $mode in
  widths)
    for file in "$@"; do
      avr-gcc -std=c89 -pedantic -funsigned-char -fsyntax-only -Wall -Wtraditional-conversion \
        -Werror -I"$src" "$file" || failed=1
    done
    ;;
  records)
    for file in "$@"; do
      clang -Xclang -ast-dump -fsyntax-only -x c -I"$src" "$file" > "${TMPDIR:-/tmp}/check_core_c.$$" ||
        { failed=1; continue; }
      awk -v q="'" '
        # The record types by name: "struct Text" and the typedef names of records ("Text").
        $0 ~ /RecordDecl .* (struct|union) [A-Za-z_0-9]+ definition/ {
          for (i = 1; i < NF; i++) if ($i == "struct" || $i == "union") record[$i " " $(i + 1)] = 1
        }
        /TypedefDecl / {
          if (match($0, " [A-Za-z_0-9]+ " q "[^" q "]*" q)) {
            split(substr($0, RSTART + 1, RLENGTH - 1), part, " ")
            type = substr($0, RSTART + length(part[1]) + 3)
            sub(q ".*", "", type)
            if (type in record) record[part[1]] = 1
          }
        }
        { lines[NR] = $0 }
        END {
          for (n = 1; n <= NR; n++) {
            line = lines[n]
            if (match(line, /<[^ ,>]+\.[ch]:[0-9]+/)) {
              place = substr(line, RSTART + 1, RLENGTH - 1)
              file = place
              sub(/:[0-9]+$/, "", file)
            } else if (match(line, /<line:[0-9]+/)) {
              place = file ":" substr(line, RSTART + 6, RLENGTH - 6)
            }
            rest = line
            while (match(rest, q "[^" q "]*" q)) {
              check(substr(rest, RSTART + 1, RLENGTH - 2), place)
              rest = substr(rest, RSTART + RLENGTH)
            }
          }
          exit faults > 0
        }
        # Each parenthesised list of a type that is not a declarator such as (*) is a list of
        # parameters; none may be a record.
        function check(type, place,    i, c, depth, start, inner) {
          depth = 0
          for (i = 1; i <= length(type); i++) {
            c = substr(type, i, 1)
            if (c == "(") { depth++; start[depth] = i }
            if (c == ")" && depth > 0) {
              inner = substr(type, start[depth] + 1, i - start[depth] - 1)
              depth--
              if (inner !~ /^[*&^ ]*(const|volatile)?[ ]*$/) check_list(inner, type, place)
            }
          }
        }
        function check_list(list, type, place,    i, c, depth, from, parameter) {
          depth = 0
          from = 1
          list = list ","
          for (i = 1; i <= length(list); i++) {
            c = substr(list, i, 1)
            if (c == "(") depth++
            if (c == ")") depth--
            if (c == "," && depth == 0) {
              parameter = substr(list, from, i - from)
              from = i + 1
              gsub(/^ +| +$/, "", parameter)
              gsub(/(^| )(const|volatile)( |$)/, " ", parameter)
              gsub(/^ +| +$/, "", parameter)
              if (parameter in record && !((place, parameter) in seen)) {
                seen[place, parameter] = 1
                print place ": a record passed by value: " parameter " in " type
                faults++
              }
            }
          }
        }' "${TMPDIR:-/tmp}/check_core_c.$$" || failed=1
    done
    rm -f "${TMPDIR:-/tmp}/check_core_c.$$"
    ;;
  *)
    echo "usage: $0 widths|records FILE.c..." >&2
    exit 2
    ;;
esac
echo "$mode: $# files, $([ $failed -eq 0 ] && echo "no fault" || echo "faults above")"
exit $failed
