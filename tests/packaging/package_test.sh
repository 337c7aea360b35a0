#!/usr/bin/env bash
# Builds the Debian package from the build and checks its contents and its dependencies.
#   package_test.sh BUILD_DIR
set -euo pipefail

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(echo "$out"/nachlasswaage_*.deb)

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in \
  ./usr/bin/nachlasswaage \
  ./usr/share/applications/nachlasswaage.desktop \
  ./usr/share/metainfo/example.nachlasswaage.Nachlasswaage.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/nachlasswaage.svg \
  ./usr/share/icons/hicolor/48x48/apps/nachlasswaage.png \
  ./usr/share/icons/hicolor/256x256/apps/nachlasswaage.png; do
  grep -qx "$path" <<<"$contents" || { echo "package lacks $path" >&2; exit 1; }
done

depends=$(dpkg-deb --field "$deb" Depends)
for dependency in libqt6widgets6 fonts-liberation; do
  grep -q "$dependency" <<<"$depends" || { echo "Depends lacks $dependency: $depends" >&2; exit 1; }
done
echo "package: $(basename "$deb"), depends on $depends"
