#!/bin/sh
# The bytes of the one memory block that a DOS program of ours asks DOS for, from its link
# map (ld86 -M), as start.asm computes them: the program segment prefix and the code, up to
# the data's segment (__segoff paragraphs), then the data, the uninitialised data and the
# stack (__stack_bytes) up to a word boundary, in whole paragraphs.
#   block_size.sh IMAGE.map
set -eu
awk '
function hex(text,    value, i) {
  value = 0
  text = tolower(text)
  for (i = 1; i <= length(text); i++) value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
  return value
}
$2 == "__segoff" { segoff = hex($4) }
$2 == "__end" { end = hex($4) }
$2 == "__stack_bytes" { stack = hex($4) }
END {
  if (segoff == 0 || end == 0 || stack == 0) { print "no __segoff, __end or __stack_bytes in the map" > "/dev/stderr"; exit 1 }
  top = end + stack + 1
  top -= top % 2
  print (segoff + int((top + 15) / 16)) * 16
}' "$1"
