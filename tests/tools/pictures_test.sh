#!/usr/bin/env bash
# The pictures in docs/ show the window as this build renders it: each is rendered again and
# compared with the committed one pixel for pixel.
#   pictures_test.sh SCREENSHOT_TOOL DOCS_DIR
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$(dirname "$0")/pictures.sh" "$1" "$scratch" 2>"$scratch/log" || { cat "$scratch/log" >&2; exit 1; }
stale=()
for picture in "$scratch"/*.png; do
  name=$(basename "$picture")
  if ! cmp -s <(convert "$picture" -depth 8 rgba:-) <(convert "$2/$name" -depth 8 rgba:-); then
    stale+=("docs/$name")
  fi
done
if [ ${#stale[@]} -gt 0 ]; then
  echo "the window now looks otherwise than ${stale[*]}: run scripts/screenshot and commit" >&2
  exit 1
fi
echo "pictures: $(ls "$scratch"/*.png | wc -l) pictures in docs/ as this build renders them"
