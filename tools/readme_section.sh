# Sourced by the scripts that write parts of README.md.
# readme_with_section BEGIN END CONTENT: README.md with the lines between the marker lines
# BEGIN and END replaced by CONTENT, on standard output; status 3 unless each marker is
# there once.
readme_with_section() {
  # Through the environment, since awk -v would read backslashes in the content as escapes.
  CONTENT="$3" awk -v begin="$1" -v end="$2" '
    $0 == begin { print; print ENVIRON["CONTENT"]; skipping = 1; found++; next }
    $0 == end { skipping = 0 }
    !skipping { print }
    END { if (found != 1) exit 3 }
  ' README.md
}
