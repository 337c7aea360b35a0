#!/usr/bin/env bash
# Renders the manual page as man and groff do and fails on any warning; checks that the build
# put in the project's version.
#   manual_page_test.sh BUILD_DIR VERSION
set -euo pipefail

page=$1/packaging/nachlasswaage.1
warnings=$(mktemp)
trap 'rm -f "$warnings"' EXIT

groff -K utf8 -man -ww -z "$page" 2>"$warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page.gz" 2>>"$warnings" >/dev/null
if [ -s "$warnings" ]; then
  echo "the manual page renders with warnings:" >&2
  cat "$warnings" >&2
  exit 1
fi
grep -q "^\.TH NACHLASSWAAGE 1 .* \"nachlasswaage $2\"" "$page" ||
  { echo "the manual page does not name version $2" >&2; exit 1; }
echo "manual page: renders without warnings"
