#!/usr/bin/env bash
# Builds the Debian package from the build and checks its name, contents, relations, and that
# lintian finds neither an error nor a warning in it.
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail

version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/nachlasswaage_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no package $(basename "$deb"): $(ls "$out")" >&2; exit 1; }
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || { echo "package version is not $version" >&2; exit 1; }

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in \
  ./usr/bin/nachlasswaage \
  ./usr/share/man/man1/nachlasswaage.1.gz \
  ./usr/share/doc/nachlasswaage/copyright \
  ./usr/share/doc/nachlasswaage/changelog.gz \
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
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -qx "qt6-wayland" <<<"$recommends" || { echo "Recommends is '$recommends', not qt6-wayland" >&2; exit 1; }

# Informational tags may stay; every one is explained in the README.
if ! findings=$(lintian --fail-on error,warning "$deb" 2>&1); then
  echo "lintian: $findings" >&2
  exit 1
fi
echo "package: $(basename "$deb"), depends on $depends, recommends $recommends; lintian clean"
