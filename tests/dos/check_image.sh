#!/bin/sh
# Checks of the DOS image, printing what they measure.
#   check_image.sh size IMAGE LIMIT    the image is at most LIMIT bytes
#   check_image.sh x87 ELF OBJDUMP     the code holds no x87 (maths coprocessor) instruction
set -eu
case $1 in
  size)
    size=$(wc -c < "$2")
    echo "$(basename "$2"): $size bytes (limit $3)"
    test "$size" -le "$3"
    ;;
  x87)
    listing=$("$3" -d -M i8086 -j .text "$2")
    instructions=$(printf '%s\n' "$listing" | grep -c '^ *[0-9a-f]*:	' || true)
    # x87 mnemonics all begin with f (fld, fadd, fnstcw, ...); wait is the coprocessor wait.
    found=$(printf '%s\n' "$listing" | awk -F'\t' 'NF >= 3 { split($3, word, " "); if (word[1] ~ /^(f[a-z0-9]*|wait)$/) print }')
    echo "$(basename "$2"): $instructions instructions disassembled, x87 instructions: $(printf '%s' "$found" | grep -c . || true)"
    if [ -n "$found" ]; then
      printf '%s\n' "$found"
      exit 1
    fi
    test "$instructions" -gt 0
    ;;
  *)
    echo "usage: $0 size IMAGE LIMIT | x87 ELF OBJDUMP" >&2
    exit 2
    ;;
esac
