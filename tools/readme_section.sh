# Sourced by the scripts that write parts of the README's pages (README.md, docs/*.md).
# readme_with_section FILE BEGIN END CONTENT: FILE with the lines between the marker lines
# BEGIN and END replaced by CONTENT, on standard output; status 3 unless each marker is
# there once.
readme_with_section() {
  # Through the environment, since awk -v would read backslashes in the content as escapes.
  CONTENT="$4" awk -v begin="$2" -v end="$3" '
    $0 == begin { print; print ENVIRON["CONTENT"]; skipping = 1; found++; next }
    $0 == end { skipping = 0 }
    !skipping { print }
    END { if (found != 1) exit 3 }
  ' "$1"
}
