#!/bin/sh
# Makes the DOS package and the floppy images from a built ORVANDEL.COM:
#   ORVANDEL.ZIP  the FreeDOS package: APPINFO\ORVANDEL.LSM, BIN\ORVANDEL.COM,
#                 DOC\ORVANDEL\README.TXT and LICENSE.TXT, SOURCE\ORVANDEL\SOURCES.ZIP
#   ORV360.IMG    a 360 KB 5.25" diskette, FAT12, and ORV1440.IMG a 1.44 MB 3.5" one, each
#                 with ORVANDEL.COM, README.TXT and LICENSE.TXT, labelled ORVANDEL
# The texts are made CP437 with CR LF line ends. SOURCES.ZIP holds the sources ORVANDEL.COM
# is compiled from, under their own names and folders, with the headers their objects'
# dependency files (OBJECT.d in OBJECTS) name and the build's description of them. Every
# file carries the date of this version's entry in the Debian changelog, so that the same
# sources give the same bytes.
#   make_package.sh OUT_DIR COM SOURCE_DIR BUILD_DIR OBJECTS VERSION SOURCE...
# with the tools named by the variables ZIP_PROGRAM, MKFS_FAT_PROGRAM, MCOPY_PROGRAM and
# ICONV_PROGRAM (zip itself takes ZIP for its options).
set -eu
out=$1 com=$2 source_dir=$3 build_dir=$4 objects=$5 version=$6
shift 6
here=$(dirname "$0")
export TZ=UTC0 MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null

# The facts the texts carry: this version's entry in the changelog (its date and its
# maintainer's address, which is also where to ask for the program: it has no site of its
# own), the licence's copyright holder, the program's size and memory block.
entry=$(grep -m 1 '^ -- ' "$source_dir/packaging/debian/changelog")
maintainer=$(echo "$entry" | sed 's/^ -- .*<\(.*\)>  .*/\1/')
date=$(date -d "$(echo "$entry" | sed 's/^.*>  //')" +%Y-%m-%d)
author=$(sed -n 's/^Copyright (c) [0-9]* //p' "$source_dir/LICENSE")
site=mailto:$maintainer
thousands() { echo "$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'; }
com_bytes=$(thousands "$(wc -c < "$com")")
block_bytes=$(thousands "$("$source_dir/src/platform/dos/block_size.sh" "$com.map")")

stage=$out/package
rm -rf "$stage" "$out/sources"
mkdir -p "$stage/APPINFO" "$stage/BIN" "$stage/DOC/ORVANDEL" "$stage/SOURCE/ORVANDEL" "$out/sources"

# A text of ours in UTF-8 with LF line ends, as a DOS text.
dos_text() {
  sed -e "s|@VERSION@|$version|g" -e "s|@DATE@|$date|g" -e "s|@AUTHOR@|$author|g" \
    -e "s|@MAINTAINER@|$maintainer|g" -e "s|@SITE@|$site|g" \
    -e "s|@COM_BYTES@|$com_bytes|g" -e "s|@BLOCK_BYTES@|$block_bytes|g" "$1" |
    "$ICONV_PROGRAM" -f UTF-8 -t CP437 | sed 's/$/\r/' > "$2"
}
dos_text "$here/ORVANDEL.LSM" "$stage/APPINFO/ORVANDEL.LSM"
dos_text "$here/README.TXT" "$stage/DOC/ORVANDEL/README.TXT"
dos_text "$source_dir/LICENSE" "$stage/DOC/ORVANDEL/LICENSE.TXT"
cp "$com" "$stage/BIN/ORVANDEL.COM"

# The sources: those given, the headers the compiler read for them (in the source tree or
# the build's generated ones), the licence and the build's description.
{
  for source in "$@"; do echo "$source"; done
  find "$objects" -name '*.d' -exec cat {} + | tr ' \\' '\n\n' | grep -v ':$' | grep .
  echo "$source_dir/LICENSE"
  echo "$source_dir/docs/CLEAN_C.md"
  echo "$source_dir/cmake/dos.cmake"
  echo "$source_dir/src/platform/dos/CMakeLists.txt"
} | sort -u | while read -r file; do
  case $file in
    "$build_dir"/*) name=build/${file#"$build_dir"/} ;;
    "$source_dir"/*) name=${file#"$source_dir"/} ;;
    *) echo "make_package.sh: $file is in neither tree" >&2; exit 1 ;;
  esac
  mkdir -p "$out/sources/$(dirname "$name")"
  cp "$file" "$out/sources/$name"
done

# Every file and folder dated alike, and the zips without the Unix extras (owners,
# permissions, extended times); the package's names as DOS keeps them.
find "$stage" "$out/sources" -exec touch -d "$date 12:00" {} +
(cd "$out/sources" && rm -f ../SOURCES.ZIP && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
  "$ZIP_PROGRAM" -X -D -q -9 ../SOURCES.ZIP -@)
mv "$out/SOURCES.ZIP" "$stage/SOURCE/ORVANDEL/SOURCES.ZIP"
touch -d "$date 12:00" "$stage/SOURCE/ORVANDEL/SOURCES.ZIP"
(cd "$stage" && rm -f ../ORVANDEL.ZIP &&
  "$ZIP_PROGRAM" -X -D -k -q -9 ../ORVANDEL.ZIP APPINFO/ORVANDEL.LSM BIN/ORVANDEL.COM \
    DOC/ORVANDEL/README.TXT DOC/ORVANDEL/LICENSE.TXT SOURCE/ORVANDEL/SOURCES.ZIP)

# The diskettes: made with constant serial numbers and times, the files copied with theirs.
for size in 360 1440; do
  image=$out/ORV$size.IMG
  rm -f "$image"
  "$MKFS_FAT_PROGRAM" -C --invariant -n ORVANDEL "$image" $size > /dev/null
  "$MCOPY_PROGRAM" -m -i "$image" "$stage/BIN/ORVANDEL.COM" "$stage/DOC/ORVANDEL/README.TXT" \
    "$stage/DOC/ORVANDEL/LICENSE.TXT" ::
done
