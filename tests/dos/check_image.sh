#!/bin/sh
# Checks of a DOS image, printing what they measure.
#   check_image.sh size IMAGE LIMIT     the image is at most LIMIT bytes
#   check_image.sh block IMAGE LIMIT    the memory block it asks DOS for is at most LIMIT
#                                       bytes (src/platform/dos/block_size.sh)
#   check_image.sh x87 IMAGE OBJDUMP    the code holds no x87 (maths coprocessor) instruction
#   check_image.sh 8086 IMAGE OBJDUMP   the code holds no instruction newer than the 8086,
#                                       but for the processor probe's bytes
# The code is the image's first segment, disassembled as 8086 code with the help of IMAGE.map
# (ld86's symbols): __segoff tells where the data begins; a probe_bytes_NAME symbol and its
# _end one enclose bytes left out on purpose; every symbol of the code starts an instruction,
# so where the bytes between modules put the disassembly out of step, it starts again there.
# bcc puts a switch's jump table right after its indirect jump; its size is that of the range
# the compare before the jump allows.
set -eu
case $1 in
  size)
    size=$(wc -c < "$2")
    echo "$(basename "$2"): $size bytes (limit $3)"
    test "$size" -le "$3"
    exit
    ;;
  block)
    block=$("$(dirname "$0")/../../src/platform/dos/block_size.sh" "$2.map")
    echo "$(basename "$2"): a block of $block bytes (limit $3)"
    test "$block" -le "$3"
    exit
    ;;
  x87 | 8086) ;;
  *)
    echo "usage: $0 size|block IMAGE LIMIT | x87|8086 IMAGE OBJDUMP" >&2
    exit 2
    ;;
esac
test -s "$2.map"

awk -v mode="$1" -v image="$2" -v objdump="$3" -v name="$(basename "$2")" '
function hex(text,    value, i, digit) {
  value = 0
  text = tolower(text)
  gsub(/[ :]/, "", text)
  sub(/^0x/, "", text)
  for (i = 1; i <= length(text); i++) {
    digit = index("0123456789abcdef", substr(text, i, 1))
    if (digit == 0) return -1
    value = value * 16 + digit - 1
  }
  return value
}
function word(low, high) { return hex(high) * 256 + hex(low) }
# The instructions each mode refuses, by their first byte after the prefixes.
function refused(opcode) {
  if (mode == "x87") return opcode ~ /^(d[89a-f]|9b)$/
  # 0F: every two-byte opcode. 60-6F: PUSHA, POPA, BOUND, ARPL, the FS, GS, operand and
  # address size prefixes, PUSH and IMUL of an immediate, INS and OUTS. C0/C1: shifts and
  # rotates by an immediate. C8/C9: ENTER and LEAVE.
  return opcode ~ /^(0f|6[0-9a-f]|c[01]|c[89])$/
}
BEGIN {
  while ((getline line < (image ".map")) > 0) {
    # module, symbol, segment, value, flags
    if (split(line, field, " ") < 5 || field[3] != "0" || field[5] ~ /[aA]/) continue
    address = hex(field[4])
    symbol = field[2]
    if (symbol == "__segoff") { text_end = address * 16; continue }
    if (symbol ~ /^probe_bytes_.*_end$/) { skip_end[substr(symbol, 1, length(symbol) - 4)] = address; continue }
    if (symbol ~ /^probe_bytes_/) skip_start[symbol] = address
    sync[address] = 1
  }
  if (text_end == 0) { print name ": no __segoff in the map"; exit 1 }
  for (symbol in skip_start) {
    if (!(symbol in skip_end)) { print name ": " symbol " has no _end"; exit 1 }
    skip[skip_start[symbol]] = skip_end[symbol]
  }
  at = 256
  while (at < text_end) {
    if (at in skip) { skipped += skip[at] - at; at = skip[at]; continue }
    stop = text_end
    for (start in skip) if (start + 0 > at && start + 0 < stop) stop = start + 0
    resume = stop
    command = sprintf("%s -D -b binary -m i8086 --insn-width=12 --adjust-vma=0x100 --start-address=%d --stop-address=%d %s", objdump, at, stop, image)
    while ((command | getline line) > 0) {
      if (split(line, part, "\t") < 3 || part[1] !~ /^ *[0-9a-f]+:$/) continue
      address = hex(part[1])
      count = split(part[2], byte, " ")
      for (next_sync = address + 1; next_sync < address + count; next_sync++)
        if (next_sync in sync) break
      if (next_sync < address + count) { resume = next_sync; resyncs++; break }
      instructions++
      first = 1
      while (first < count && byte[first] ~ /^(26|2e|36|3e|f0|f2|f3)$/) first++
      if (refused(byte[first])) { print "refused: " line; faults++ }
      if (byte[1] == "3d" && count == 3) limit = word(byte[2], byte[3])
      if (byte[1] == "83" && byte[2] == "f8" && count == 3) limit = hex(byte[3])
      if (count == 5 && byte[1] == "2e" && byte[2] == "ff" && byte[3] == "a7" &&
          word(byte[4], byte[5]) == address + 5) {
        resume = address + 5 + 2 * (limit + 1)
        tables++
        break
      }
    }
    close(command)
    at = resume
  }
  printf "%s: %d instructions up to %04X checked (%s), %d jump tables and %d bytes of the processor probe left out, %d times in step again; refused: %d\n",
    name, instructions, text_end, mode, tables, skipped, resyncs, faults
  exit !(faults == 0 && instructions > 0)
}'
