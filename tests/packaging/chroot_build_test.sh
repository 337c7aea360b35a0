#!/usr/bin/env bash
# The source package builds, with its tests, where Debian builds it: in a fresh Debian 12
# chroot that holds build-essential and only what `apt-get build-dep` installs for the package,
# as a user who is not root, as Debian's build daemons do. So a test that needs a package the
# Build-Depends do not name fails here, not on Debian's builders.
# It takes one to two minutes and the Debian archive, so it runs where NACHLASSWAAGE_CHROOT_BUILD
# is 1 (.ci/run sets it) and is skipped elsewhere.
#   chroot_build_test.sh SOURCE_DIR
set -euo pipefail
if [ "${NACHLASSWAAGE_CHROOT_BUILD:-0}" != 1 ]; then
  echo "chroot build: skipped; NACHLASSWAAGE_CHROOT_BUILD=1 runs it (.ci/run does)"
  exit 77
fi

source_dir=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$source_dir/scripts/package" --source "$scratch/source" >"$scratch/source.log" 2>&1 ||
  { cat "$scratch/source.log" >&2; exit 1; }
dsc=$(cd "$scratch/source" && ls -- *.dsc)
# The machine's own Debian archives, as its apt names them.
archives=/etc/apt/sources.list.d/debian.sources
[ -f "$archives" ] || archives=/etc/apt/sources.list
jobs=$(nproc)
if ! mmdebstrap --variant=buildd \
  --customize-hook='mkdir "$1/build"' \
  --customize-hook="copy-in $scratch/source /build" \
  --customize-hook="chroot \"\$1\" apt-get build-dep --yes --no-install-recommends /build/source/$dsc" \
  --customize-hook='chroot "$1" useradd --create-home builder' \
  --customize-hook='chroot "$1" chown -R builder: /build' \
  --customize-hook="chroot \"\$1\" runuser -u builder -- sh -c 'cd /build && dpkg-source -x source/$dsc built && cd built && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage --build=binary --no-sign'" \
  --customize-hook="copy-out /build $scratch/out" \
  bookworm /dev/null "$archives" >"$scratch/build.log" 2>&1; then
  tail -n 80 "$scratch/build.log" >&2
  echo "chroot build: the package did not build in a chroot of its Build-Depends alone" >&2
  exit 1
fi
grep -E '^[0-9]+% tests passed' "$scratch/build.log" >&2 || true
echo "chroot build: $(cd "$scratch/out/build" && ls -- *.deb | tr '\n' ' ')built with its tests" \
  "in a fresh Debian 12 chroot of build-essential and its Build-Depends"
