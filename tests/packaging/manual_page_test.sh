#!/usr/bin/env bash
# Renders the English and the German manual page as man and groff do and fails on any warning;
# checks that the build put in the project's version, and that the two pages tell the same
# facts: the same options, Qt's included, and the same exit statuses.
#   manual_page_test.sh BUILD_DIR VERSION
set -euo pipefail

pages=("$1/packaging/man/man1/nachlasswaage.1" "$1/packaging/man/de/man1/nachlasswaage.1")
warnings=$(mktemp)
trap 'rm -f "$warnings"' EXIT

for page in "${pages[@]}"; do
  groff -K utf8 -man -ww -z "$page" 2>"$warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>>"$warnings" >/dev/null
  if [ -s "$warnings" ]; then
    echo "$page renders with warnings:" >&2
    cat "$warnings" >&2
    exit 1
  fi
  grep -q "^\.TH NACHLASSWAAGE 1 .* \"nachlasswaage $2\"" "$page" ||
    { echo "$page does not name version $2" >&2; exit 1; }
done

# The options as written (\-name, not a hyphen within a word), and the exit statuses: the
# tagged paragraphs of the last section but one.
facts() {
  grep -oE '(^|[^[:alpha:]])\\-(\\-)?[a-z]+' "$1" | grep -oE '\\-.*' | sort -u
  awk '/^\.SH/ { section++ } { print section "\t" $0 }' "$1" |
    awk -F'\t' -v statuses="$(grep -c '^\.SH' "$1")" '$1 == statuses - 1 && $2 ~ /^\.B [0-9]+$/ { print $2 }'
}
if ! difference=$(diff <(facts "${pages[0]}") <(facts "${pages[1]}")); then
  echo "the English (<) and the German (>) manual page tell other facts:" >&2
  echo "$difference" >&2
  exit 1
fi
echo "manual pages: English and German render without warnings and tell the same options and" \
  "exit statuses"
