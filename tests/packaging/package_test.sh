#!/usr/bin/env bash
# Makes the Debian package as scripts/package makes it, from a copy of the sources in a clean
# folder, and checks: the package's name, contents and relations; Debian's hardening in the
# program; and that lintian finds neither an error nor a warning in it. Where
# NACHLASSWAAGE_PACKAGE_TWICE is 1 (.ci/run sets it), it also makes the package a second time
# from another copy whose files carry other dates, and checks that the two are the same byte for
# byte.
#   package_test.sh SOURCE_DIR VERSION
set -euo pipefail

source_dir=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The sources as they stand, without any build: what git knows of, or else everything but the
# build folders.
copy_sources() {
  mkdir -p "$1"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      tar -C "$source_dir" --null --files-from=- -cf - | tar -C "$1" -xf -
  else
    tar -C "$source_dir" --anchored --exclude=./.git --exclude='./build' --exclude='./build-*' \
      -cf - . | tar -C "$1" -xf -
  fi
}

copies=(one)
[ "${NACHLASSWAAGE_PACKAGE_TWICE:-0}" = 1 ] && copies+=(two)
for copy in "${copies[@]}"; do
  copy_sources "$scratch/$copy"
done
# The second copy as if checked out long ago.
[ -d "$scratch/two" ] && find "$scratch/two" -exec touch -h -d '2001-02-03 04:05:06' {} +
for copy in "${copies[@]}"; do
  if ! "$scratch/$copy/scripts/package" >"$scratch/$copy.log" 2>&1; then
    echo "scripts/package failed in the $copy folder:" >&2
    cat "$scratch/$copy.log" >&2
    exit 1
  fi
done

deb="$scratch/one/build-package/dist/nachlasswaage_${version}_amd64.deb"
other="$scratch/two/build-package/dist/nachlasswaage_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no package $(basename "$deb"): $(ls "$scratch/one/build-package/dist")" >&2; exit 1; }
if [ -f "$other" ] && ! cmp "$deb" "$other"; then
  echo "two builds of the same sources differ:" >&2
  for copy in one two; do
    mkdir "$scratch/$copy.x"
    dpkg-deb -R "$scratch/$copy/build-package/dist/nachlasswaage_${version}_amd64.deb" "$scratch/$copy.x"
    dpkg-deb --fsys-tarfile "$scratch/$copy/build-package/dist/nachlasswaage_${version}_amd64.deb" |
      tar -tv --full-time >"$scratch/$copy.list"
  done
  diff "$scratch/one.list" "$scratch/two.list" >&2 || true
  diff -r "$scratch/one.x" "$scratch/two.x" >&2 || true
  exit 1
fi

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
# Every file dates from the newest changelog entry.
epoch=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)
newest=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
if dates=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $4 " " $5 }' |
  sort -u) && [ "$dates" != "$newest" ]; then
  echo "files in the package are dated $dates, not $newest" >&2
  exit 1
fi

depends=$(dpkg-deb --field "$deb" Depends)
for dependency in libqt6widgets6 fonts-liberation; do
  grep -q "$dependency" <<<"$depends" || { echo "Depends lacks $dependency: $depends" >&2; exit 1; }
done
recommends=$(dpkg-deb --field "$deb" Recommends)
[ "$recommends" = "qt6-wayland, qt6-translations-l10n" ] ||
  { echo "Recommends is '$recommends', not qt6-wayland, qt6-translations-l10n" >&2; exit 1; }

# Debian's hardening, read off the program: position independent, the stack protector,
# relocations read-only and bound at start, and no .comment section; and fortified functions,
# read off the build's flags, as the program need not call any function that has a checked
# variant. grep reads all it is given: with -q it would stop at the first match, and the tool
# writing to it could end on a broken pipe, which pipefail counts as the pipeline failing.
dpkg-deb -x "$deb" "$scratch/root"
program="$scratch/root/usr/bin/nachlasswaage"
hardening_fault() { echo "the packaged program $1" >&2; exit 1; }
readelf -h "$program" | grep 'Type:.*DYN' >/dev/null || hardening_fault "is not position independent"
nm -D "$program" | grep ' __stack_chk_fail' >/dev/null || hardening_fault "has no stack protector"
grep -q -- '-D_FORTIFY_SOURCE=[23]' <(grep '^CMAKE_CXX_FLAGS:' "$scratch/one/build-package/CMakeCache.txt") ||
  hardening_fault "was built without fortified functions"
readelf -lW "$program" | grep GNU_RELRO >/dev/null || hardening_fault "has no read-only relocations"
readelf -dW "$program" | grep -E '\(FLAGS\).*BIND_NOW|\(BIND_NOW\)' >/dev/null ||
  hardening_fault "is not bound at start"
! readelf -SW "$program" | grep '\.comment' >/dev/null || hardening_fault "keeps its .comment section"

# Informational tags may stay; every one is explained in docs/packaging.md.
if ! findings=$(lintian --fail-on error,warning "$deb" 2>"$scratch/lintian.log"); then
  echo "lintian: $findings" >&2
  cat "$scratch/lintian.log" >&2
  exit 1
fi
built="once,"
[ -f "$other" ] && built="twice, the same from two folders,"
echo "package: $(basename "$deb"), built $built depends on $depends," \
  "recommends $recommends; hardened; lintian clean${findings:+ but for:
$findings}"
