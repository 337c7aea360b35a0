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
# STREAM (stdout or stderr) is TEXT; the other stream stays empty. Every run is without a
# display, as the help, the version and every fault must need none; a run that goes on to its
# window (STATUS 124: stopped after two seconds) has Qt's offscreen platform unless the command
# line names a platform itself.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
expect() {
  local status=$1 stream=$2 text=$3
  shift 4
  local environment=("${no_display[@]}")
  [ "$status" = 124 ] && [[ " $* " != *" -platform "* && " $* " != *" --platform "* ]] &&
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
  if [ "$status" = 2 ] && [ "$(sed -n '2,3p' "$err")" != $'\n'"$usage" ]; then
    echo "FAILED: nachlasswaage $*: no usage after the fault"
    failures=$((failures + 1))
  fi
  # Without a display, one line says so and nothing else.
  if [ "$status" = 1 ] && [ "$(wc -l <"$err")" != 1 ]; then
    echo "FAILED: nachlasswaage $*: more than one line on stderr"
    failures=$((failures + 1))
  fi
}

usage='Aufruf: nachlasswaage [Option …]'
bad_seed() { echo "nachlasswaage: „$1“ ist kein Startwert von 0 bis 4294967295 (--seed)"; }
unknown() { echo "nachlasswaage: unbekannte Option „$1“"; }
no_display_line='nachlasswaage: keine Anzeige gefunden: das Programm braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)'

expect 0 stdout "$usage" -- --help
expect 0 stdout "$usage" -- -h
expect 0 stdout "nachlasswaage $version" -- --version
expect 0 stdout "nachlasswaage $version" -- -v
expect 0 stdout "nachlasswaage $version" -- -reverse --version
expect 0 stdout "$usage" -- --seed 5 -style Windows --help
# Without a display the program cannot open its window: one German line and status 1, not
# Qt's abort.
expect 1 stderr "$no_display_line" --
expect 1 stderr "$no_display_line" -- --seed 5 -reverse
# A fault in the command line is found before anything else, also without a display.
expect 2 stderr "nachlasswaage: --seed braucht einen Startwert von 0 bis 4294967295" -- --seed
expect 2 stderr "$(bad_seed '')" -- --seed=
expect 2 stderr "$(bad_seed abc)" -- --seed abc
expect 2 stderr "$(bad_seed -1)" -- --seed -1
expect 2 stderr "$(bad_seed +1)" -- --seed +1
expect 2 stderr "$(bad_seed 1.5)" -- --seed 1.5
expect 2 stderr "$(bad_seed ' 7')" -- --seed ' 7'
expect 2 stderr "$(bad_seed '7 ')" -- --seed '7 '
expect 2 stderr "$(bad_seed 0x10)" -- --seed 0x10
expect 2 stderr "$(bad_seed 4294967296)" -- --seed 4294967296
expect 2 stderr "$(bad_seed 99999999999999999999)" -- --seed 99999999999999999999
expect 2 stderr "nachlasswaage: --seed ist mehrfach angegeben" -- --seed 5 --seed 6
expect 2 stderr "$(unknown --hilfe)" -- --hilfe
expect 2 stderr "$(unknown -hilfe)" -- -hilfe
expect 2 stderr "$(unknown -help)" -- -help
expect 2 stderr "$(unknown -x)" -- -x
expect 2 stderr "$(unknown -platform=offscreen)" -- -platform=offscreen
expect 2 stderr "$(unknown -qmljsdebugger)" -- -qmljsdebugger port:1234
expect 2 stderr "$(unknown -reverse=1)" -- -reverse=1
expect 2 stderr "nachlasswaage: -platform braucht einen Wert" -- -platform
expect 2 stderr "nachlasswaage: --style braucht einen Wert" -- --seed 1 --style
expect 2 stderr "nachlasswaage: unerwartetes Argument „estate.txt“" -- estate.txt
expect 2 stderr "nachlasswaage: unerwartetes Argument „-“" -- -
expect 2 stderr "nachlasswaage: unerwartetes Argument „--seed“" -- -- --seed
expect 2 stderr "$(unknown -x)" -- -platform offscreen -x
# Qt's options, and a good seed: the program starts and runs until it is ended. The options
# that would change the window's look are taken and change nothing: not even an unknown style
# or a missing style sheet draws a word from Qt.
expect 124 stdout "" -- --seed 0
expect 124 stdout "" -- --seed 4294967295 -style Windows
expect 124 stdout "" -- -platform offscreen --seed=007
expect 124 stdout "" -- --platform offscreen
expect 124 stdout "" -- -style NoSuchStyle -style=Fusion --stylesheet /no/such/file.qss -reverse
expect 124 stdout "" -- -stylesheet=/no/such/file.qss -widgetcount -qwindowtitle Nachlass
expect 124 stdout "" -- -qmljsdebugger=port:1234,block -platformtheme none -session x
expect 124 stdout "" -- --

# A display that is named but cannot be opened, in the environment or by -display: Qt's warnings
# name it, then one German line, and status 1 instead of Qt's abort.
display=:2999
if [ ! -e "/tmp/.X11-unix/X${display#:}" ]; then
  for named in "env DISPLAY=$display" "-display $display"; do
    if [ "${named%% *}" = env ]; then
      "${no_display[@]}" DISPLAY="$display" "$program" >"$out" 2>"$err"
    else
      "${no_display[@]}" "$program" -display "$display" >"$out" 2>"$err"
    fi
    status=$?
    if [ "$status" != 1 ] || [ -s "$out" ] || grep -q 'Reinstalling' "$err" ||
      [ "$(tail -n 1 "$err")" != 'nachlasswaage: die Anzeige ließ sich nicht öffnen' ]; then
      echo "FAILED: nachlasswaage with $named: status $status (expected 1)"
      sed 's/^/  stderr: /' "$err"
      failures=$((failures + 1))
    fi
  done
fi

# The help and the version into a full device: a write error, said in one line, and a failure.
for option in --help --version; do
  "${no_display[@]}" "$program" "$option" >/dev/full 2>"$err"
  status=$?
  if [ "$status" = 0 ] || [ "$(wc -l <"$err")" != 1 ]; then
    echo "FAILED: nachlasswaage $option >/dev/full: status $status, stderr:"
    sed 's/^/  stderr: /' "$err"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "command line: $failures failures"
  exit 1
fi
echo "command line: every case as expected"
