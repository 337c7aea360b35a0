#!/usr/bin/env bash
# Runs the program as a user runs it, with each option and each kind of bad input, and checks
# its exit status and what it prints.
#   command_line_test.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
# A user's session has a runtime folder.
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT

# expect STATUS STREAM TEXT -- ARGUMENT...: the program ends with STATUS, and the first line of
# STREAM (stdout or stderr) is TEXT; the other stream stays empty. The help and the version
# must not need a display, so they run without one; the rest run on the offscreen platform.
expect() {
  local status=$1 stream=$2 text=$3
  shift 4
  local environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
  [[ " $* " == *" --help "* || " $* " == *" -h "* || " $* " == *" --version "* || " $* " == *" -v "* ]] ||
    environment+=(QT_QPA_PLATFORM=offscreen)
  # A program that runs on is stopped after two seconds; one that ends has ten.
  local seconds=10
  [ "$status" = 124 ] && seconds=2
  "${environment[@]}" timeout "$seconds" "$program" "$@" >"$out" 2>"$err"
  local actual=$?
  local first other
  if [ "$stream" = stdout ]; then
    first=$(head -n 1 "$out") other=$err
  else
    first=$(head -n 1 "$err") other=$out
  fi
  if [ "$actual" != "$status" ] || [ "$first" != "$text" ] || [ -s "$other" ]; then
    echo "FAILED: nachlasswaage $*"
    echo "  status $actual (expected $status); first line on $stream: '$first' (expected '$text')"
    sed 's/^/  stdout: /' "$out"; sed 's/^/  stderr: /' "$err"
    failures=$((failures + 1))
  fi
  # A fault names itself in one line, then shows the usage.
  if [ "$status" = 2 ] && ! grep -q '^Aufruf: nachlasswaage' "$err"; then
    echo "FAILED: nachlasswaage $*: no usage after the fault"
    failures=$((failures + 1))
  fi
}

usage='Aufruf: nachlasswaage [Option …]'
bad_seed() { echo "nachlasswaage: „$1“ ist kein Startwert von 0 bis 4294967295 (--seed)"; }

expect 0 stdout "$usage" -- --help
expect 0 stdout "$usage" -- -h
expect 0 stdout "nachlasswaage $version" -- --version
expect 0 stdout "nachlasswaage $version" -- -v
expect 0 stdout "nachlasswaage $version" -- -reverse --version
expect 2 stderr "nachlasswaage: --seed braucht einen Startwert von 0 bis 4294967295" -- --seed
expect 2 stderr "$(bad_seed '')" -- --seed=
expect 2 stderr "$(bad_seed abc)" -- --seed abc
expect 2 stderr "$(bad_seed -1)" -- --seed -1
expect 2 stderr "$(bad_seed +1)" -- --seed +1
expect 2 stderr "$(bad_seed 1.5)" -- --seed 1.5
expect 2 stderr "$(bad_seed ' 7')" -- --seed ' 7'
expect 2 stderr "$(bad_seed 4294967296)" -- --seed 4294967296
expect 2 stderr "$(bad_seed 99999999999999999999)" -- --seed 99999999999999999999
expect 2 stderr "nachlasswaage: --seed ist mehrfach angegeben" -- --seed 5 --seed 6
expect 2 stderr "nachlasswaage: unbekannte Option „--hilfe“" -- --hilfe
expect 2 stderr "nachlasswaage: unbekannte Option „-x“" -- -x
expect 2 stderr "nachlasswaage: unerwartetes Argument „estate.txt“" -- estate.txt
# Qt's own options, and a good seed: the program starts and runs until it is ended.
expect 124 stdout "" -- --seed 0
expect 124 stdout "" -- --seed 4294967295 -style Windows
expect 124 stdout "" -- -platform offscreen --seed=007

if [ "$failures" -gt 0 ]; then
  echo "command line: $failures failures"
  exit 1
fi
echo "command line: every case as expected"
