#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop needs of it: the program,
# its manual pages, English and German, a valid desktop entry, valid AppStream metainfo of this
# version and the icons at their sizes.
#   installed_files_test.sh BUILD_DIR VERSION
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$1" --prefix "$root/usr" >/dev/null
share="$root/usr/share"

test -x "$root/usr/bin/nachlasswaage"
test -f "$share/man/man1/nachlasswaage.1"
test -f "$share/man/de/man1/nachlasswaage.1"
desktop-file-validate "$share/applications/nachlasswaage.desktop"
grep -qx 'Categories=Education;Math;' "$share/applications/nachlasswaage.desktop"
metainfo="$share/metainfo/example.nachlasswaage.Nachlasswaage.metainfo.xml"
# Pedantic, and without the network this machine lacks; and no address that a software centre
# would try to load, such as a screenshot's, since the program has no home on the web yet.
appstreamcli validate --pedantic --no-net "$metainfo"
! grep -nE '(https?|ftp)://' "$metainfo" || { echo "the metainfo names an address on the web" >&2; exit 1; }
grep -q "<release version=\"$2\"" "$metainfo"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/nachlasswaage.svg"
for size in 16 22 24 32 48 64 128 256 512; do
  file "$share/icons/hicolor/${size}x${size}/apps/nachlasswaage.png" |
    grep -q "PNG image data, $size x $size"
done
echo "installed files: all present and valid"
