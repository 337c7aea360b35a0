#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop needs of it: the program,
# its manual page, a valid desktop entry, valid AppStream metainfo of this version and the
# icons at their sizes.
#   installed_files_test.sh BUILD_DIR VERSION
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$1" --prefix "$root/usr" >/dev/null
share="$root/usr/share"

test -x "$root/usr/bin/nachlasswaage"
test -f "$share/man/man1/nachlasswaage.1.gz"
desktop-file-validate "$share/applications/nachlasswaage.desktop"
grep -qx 'Categories=Education;Math;' "$share/applications/nachlasswaage.desktop"
appstreamcli validate --no-net "$share/metainfo/example.nachlasswaage.Nachlasswaage.metainfo.xml"
grep -q "<release version=\"$2\"" "$share/metainfo/example.nachlasswaage.Nachlasswaage.metainfo.xml"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/nachlasswaage.svg"
for size in 48 256; do
  file "$share/icons/hicolor/${size}x${size}/apps/nachlasswaage.png" |
    grep -q "PNG image data, $size x $size"
done
echo "installed files: all present and valid"
