#!/usr/bin/env bash
# Runs the program as a user runs it, where it ends before its window: the help, the version, a
# fault in the command line, no display or one that cannot be opened, and a write error. Checks
# its exit status and what it prints. The command line's every case is read as a function in
# command_line_test.cpp; the program with Qt's options opens its window in the desktop tests.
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
# display, as the help, the version and every fault must need none.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
expect() {
  local status=$1 stream=$2 text=$3
  shift 4
  timeout 10 "${no_display[@]}" "$program" "$@" >"$out" 2>"$err"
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
no_display_line='nachlasswaage: keine Anzeige gefunden: das Programm braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)'

expect 0 stdout "$usage" -- --help
expect 0 stdout "nachlasswaage $version" -- --version
# Without a display the program cannot open its window: one German line and status 1, not
# Qt's abort.
expect 1 stderr "$no_display_line" --
expect 1 stderr "$no_display_line" -- --seed 5 -reverse
# A fault in the command line is found before anything else, also without a display.
expect 2 stderr "nachlasswaage: unbekannte Option „-x“" -- -platform offscreen -x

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

# A platform named in the environment alone names the display too: Wayland without a compositor
# to reach is a display that cannot be opened, not a missing one.
"${no_display[@]}" QT_QPA_PLATFORM=wayland "$program" >"$out" 2>"$err"
status=$?
if [ "$status" != 1 ] || [ -s "$out" ] ||
  [ "$(tail -n 1 "$err")" != 'nachlasswaage: die Anzeige ließ sich nicht öffnen' ]; then
  echo "FAILED: nachlasswaage with QT_QPA_PLATFORM=wayland: status $status (expected 1)"
  sed 's/^/  stderr: /' "$err"
  failures=$((failures + 1))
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
