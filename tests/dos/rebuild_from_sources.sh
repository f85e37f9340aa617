#!/bin/sh
# Builds ORVANDEL.COM from the DOS package's SOURCES.ZIP alone, as cmake/dos.cmake builds
# it (bcc for the C, NASM for the assembly, ld86 with bcc's arithmetic helpers, in the
# build's order of the sources, which SOURCE_LIST names one a line), and compares it with
# the build's, byte for byte: the package holds every file the program is made from.
#   rebuild_from_sources.sh SOURCES.ZIP ORVANDEL.COM WORK_DIR "BCC_FLAGS" SOURCE_LIST HELPER.o...
set -eu
sources=$1 program=$2 work=$3 flags=$4 list=$5
shift 5
rm -rf "$work"
mkdir -p "$work"
unzip -q "$sources" -d "$work/tree"
cd "$work/tree"
objects=
while read -r source; do
  object=$work/$(echo "$source" | tr / _).o
  case $source in
    *.asm) nasm -f as86 -w+error -o "$object" "$source" ;;
    # shellcheck disable=SC2086 # the flags are words
    *) bcc $flags -Isrc -Ibuild/generated/dos -c -o "$object" "$source" ;;
  esac
  objects="$objects $object"
done < "$list"
# shellcheck disable=SC2086
ld86 -0 -d -i -T100 -o "$work/ORVANDEL.COM" $objects "$@"
cmp "$work/ORVANDEL.COM" "$program"
echo "SOURCES.ZIP builds $(basename "$program") again: $(wc -c < "$program") bytes alike"
