#!/usr/bin/env bash
# The command line without a display: --help and --version answer on standard
# output with status 0 and open no display; without any display, or with one
# that does not answer, the program ends with one line on standard error that
# names the display, and status 1: never an abort or a core file.
# Usage: cli.sh PROGRAM
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
cd "$E2E_TMP"  # where a core file would land

# run NAME COMMAND...: runs it with stdout and stderr kept apart; sets STATUS.
run() {
  local what=$1
  shift
  STATUS=0
  "$@" >"$E2E_TMP/$what.out" 2>"$E2E_TMP/$what.err" || STATUS=$?
}

run help "${nodisplay[@]}" "$program" --help
[[ $STATUS == 0 ]] || fail "--help ended with status $STATUS"
[[ ! -s "$E2E_TMP/help.err" ]] || fail "--help wrote on standard error: $(head -2 "$E2E_TMP/help.err")"
for line in "Usage: $name \[FILE\]" "$name /p FILE" "$name /pt FILE PRINTER" "--version"; do
  grep -q -- "$line" "$E2E_TMP/help.out" || fail "--help does not show '$line'"
done

run version "${nodisplay[@]}" "$program" --version
[[ $STATUS == 0 ]] || fail "--version ended with status $STATUS"
[[ $(head -1 "$E2E_TMP/version.out") == "$title 1.0.0.1" ]] || fail "--version says '$(head -1 "$E2E_TMP/version.out")'"
grep -q "^Copyright (C) 2026 Larkspur Puzzle Works$" "$E2E_TMP/version.out" || fail "--version has no copyright line"

# one_line_about WHAT DISPLAY: status 1, nothing on standard output, exactly
# one line on standard error that names the display.
one_line_about() {
  [[ $STATUS == 1 ]] || fail "$1: status $STATUS"
  [[ ! -s "$E2E_TMP/$1.out" ]] || fail "$1: wrote on standard output"
  [[ $(wc -l <"$E2E_TMP/$1.err") == 1 ]] || fail "$1: $(wc -l <"$E2E_TMP/$1.err") lines on standard error"
  grep -q -- "$2" "$E2E_TMP/$1.err" || fail "$1: the message does not name $2: $(cat "$E2E_TMP/$1.err")"
  echo "$1: $(cat "$E2E_TMP/$1.err")"
}
run none "${nodisplay[@]}" "$program"
one_line_about none "DISPLAY"
run x11 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$program"
one_line_about x11 ":987"
run wayland env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=no-compositor-here "$program"
one_line_about wayland "no-compositor-here"
ls core* >/dev/null 2>&1 && fail "a core file was written"
echo "PASS: $name answers --help and --version without a display, and says why when there is none"
