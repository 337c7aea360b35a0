#!/usr/bin/env bash
# CONTRIBUTING.md, where contributors find what their machine needs, names (in backticks) every
# Debian package that scripts/install-deps installs, in every group.
#   package_list_test.sh SOURCE_DIR
set -euo pipefail

mapfile -t packages < <(sed -n '/^[a-z]*_packages=(/,/^)/p' "$1/scripts/install-deps" |
  sed -e '/packages=(/d;/^)/d' -e 's/#.*//' | tr -s ' ' '\n' | sed '/^$/d')
[ ${#packages[@]} -gt 0 ] || { echo "no packages found in scripts/install-deps" >&2; exit 1; }
missing=()
for package in "${packages[@]}"; do
  grep -qF "\`$package\`" "$1/CONTRIBUTING.md" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "CONTRIBUTING.md does not name ${missing[*]}, which scripts/install-deps installs" >&2
  exit 1
fi
echo "package list: CONTRIBUTING.md names all ${#packages[@]} packages"
