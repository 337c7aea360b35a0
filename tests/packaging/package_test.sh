#!/usr/bin/env bash
# Makes the Debian packages with scripts/package, in a scratch folder, and checks: the binary
# package's name, contents and relations; Debian's hardening in the program; the debug symbols'
# package; and that lintian finds neither an error nor a warning in the source, binary and debug
# packages. The build leaves out the package's tests (nocheck): scripts/test has just run them,
# and packaging.ChrootBuild runs them in a package build where Debian builds it. Where
# NACHLASSWAAGE_PACKAGE_TWICE is 1 (.ci/run sets it), it builds twice: the second time from the
# first build's source package, and differing from the first wherever a build may: umask 002
# instead of 022, another folder, on a tmpfs where /dev/shm is one, files dated 2001, another time
# zone and locale. Its binary and debug packages must be the first's byte for byte.
#   package_test.sh SOURCE_DIR VERSION
set -euo pipefail

source_dir=$1
version=$2
scratch=$(mktemp -d)
other=
trap 'rm -rf "$scratch" ${other:+"$other"}' EXIT
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=nachlasswaage_${version}_$arch.deb
dbgsym=nachlasswaage-dbgsym_${version}_$arch.deb

# package SOURCES OUTPUT UMASK [VARIABLE=VALUE...]
package() {
  local sources=$1 output=$2 mask=$3
  shift 3
  if ! (umask "$mask" && env "$@" "$sources/scripts/package" "$output") >"$output.log" 2>&1; then
    echo "scripts/package failed for $output:" >&2
    cat "$output.log" >&2
    exit 1
  fi
}

without_tests="nocheck ${DEB_BUILD_OPTIONS:-}"
if [ "${NACHLASSWAAGE_PACKAGE_TWICE:-0}" = 1 ]; then
  package "$source_dir" "$scratch/one" 022 TZ=UTC LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$without_tests"
  parent=$scratch
  if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ] &&
    [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 2000000 ]; then
    parent=/dev/shm
  fi
  # The second build from the first's source package, unpacked elsewhere, as another machine
  # would build it.
  other=$(mktemp -d "$parent/andere-quellen.XXXXXX")
  dpkg-source --no-check -x "$scratch/one/nachlasswaage_$version.dsc" "$other/src" >/dev/null
  find "$other/src" -exec touch -h -d '2001-02-03 04:05:06' {} +
  package "$other/src" "$other/out" 002 TZ=Pacific/Kiritimati LC_ALL=POSIX \
    DEB_BUILD_OPTIONS="$without_tests"
  for file in "$deb" "$dbgsym"; do
    if ! cmp "$scratch/one/$file" "$other/out/$file"; then
      echo "two builds of the same sources differ in $file (the second on $parent):" >&2
      for build in "$scratch/one" "$other/out"; do
        mkdir "$build/x"
        dpkg-deb -R "$build/$file" "$build/x"
        dpkg-deb --fsys-tarfile "$build/$file" | tar -tv --full-time >"$build/list"
      done
      diff "$scratch/one/list" "$other/out/list" >&2 || true
      diff -r "$scratch/one/x" "$other/out/x" >&2 || true
      exit 1
    fi
  done
else
  package "$source_dir" "$scratch/one" 022 DEB_BUILD_OPTIONS="$without_tests"
fi

cd "$scratch/one"
for file in "nachlasswaage_$version.dsc" "nachlasswaage_$version.tar.xz" "$deb" "$dbgsym" \
  "nachlasswaage_${version}_$arch.changes"; do
  [ -f "$file" ] || { echo "scripts/package made no $file: $(ls)" >&2; exit 1; }
done
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || { echo "package version is not $version" >&2; exit 1; }
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in \
  ./usr/bin/nachlasswaage \
  ./usr/share/man/man1/nachlasswaage.1.gz \
  ./usr/share/man/de/man1/nachlasswaage.1.gz \
  ./usr/share/doc/nachlasswaage/copyright \
  ./usr/share/doc/nachlasswaage/changelog.gz \
  ./usr/share/applications/nachlasswaage.desktop \
  ./usr/share/metainfo/example.nachlasswaage.Nachlasswaage.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/nachlasswaage.svg \
  ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/nachlasswaage.png; do
  grep -qx "$path" <<<"$contents" || { echo "package lacks $path" >&2; exit 1; }
done
# Every file dates from the newest changelog entry.
epoch=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
newest=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
if dates=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{ print $4 " " $5 }' |
  sort -u) && [ "$dates" != "$newest" ]; then
  echo "files in the package are dated $dates, not $newest" >&2
  exit 1
fi

depends=$(dpkg-deb --field "$deb" Depends)
for dependency in libqt6widgets6 fonts-liberation; do
  grep -q "$dependency" <<<"$depends" || { echo "Depends lacks $dependency: $depends" >&2; exit 1; }
done
recommends=$(dpkg-deb --field "$deb" Recommends)
[ "$recommends" = "qt6-translations-l10n, qt6-wayland" ] ||
  { echo "Recommends is '$recommends', not qt6-translations-l10n, qt6-wayland" >&2; exit 1; }

# Debian's hardening, read off the program: position independent, the stack protector,
# relocations read-only and bound at start, and no .comment section; and fortified functions,
# read off the build's flags, as the program need not call any function that has a checked
# variant. grep reads all it is given: with -q it would stop at the first match, and the tool
# writing to it could end on a broken pipe, which pipefail counts as the pipeline failing.
dpkg-deb -x "$deb" root
program=root/usr/bin/nachlasswaage
hardening_fault() { echo "the packaged program $1" >&2; exit 1; }
readelf -h "$program" | grep 'Type:.*DYN' >/dev/null || hardening_fault "is not position independent"
nm -D "$program" | grep ' __stack_chk_fail' >/dev/null || hardening_fault "has no stack protector"
grep -- '-D_FORTIFY_SOURCE=[23]' "nachlasswaage-$version"/obj-*/CMakeCache.txt >/dev/null ||
  hardening_fault "was built without fortified functions"
readelf -lW "$program" | grep GNU_RELRO >/dev/null || hardening_fault "has no read-only relocations"
readelf -dW "$program" | grep -E '\(FLAGS\).*BIND_NOW|\(BIND_NOW\)' >/dev/null ||
  hardening_fault "is not bound at start"
! readelf -SW "$program" | grep '\.comment' >/dev/null || hardening_fault "keeps its .comment section"

# The debug symbols belong to this very program: its build id names their file.
build_id=$(readelf -nW "$program" | grep -o "Build ID: [0-9a-f]*" | cut -d" " -f3)
dpkg-deb --contents "$dbgsym" | grep "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" >/dev/null ||
  { echo "$dbgsym holds no symbols for build id $build_id" >&2; exit 1; }

# Informational and pedantic tags may stay; every one is explained in docs/packaging.md.
if ! findings=$(lintian --fail-on error,warning --pedantic "nachlasswaage_${version}_$arch.changes" 2>lintian.log); then
  echo "lintian: $findings" >&2
  cat lintian.log >&2
  exit 1
fi
built="once, without its tests,"
[ -n "$other" ] && built="twice without its tests, the same under two umasks, folders, filesystems, file dates, time zones and locales,"
echo "package: source, $deb and $dbgsym built $built depends on $depends," \
  "recommends $recommends; hardened; lintian clean${findings:+ but for:
$findings}"
