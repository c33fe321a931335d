#!/usr/bin/env bash
# A file named on the command line that cannot be opened: a message box
# captioned with the program's title, and after OK the program ends with a
# non-zero status and no main window. Usage: open_missing.sh PROGRAM
source "$(dirname "$0")/lib.sh"
e2e_program "$1"

start_xvfb 24
"$program" "$E2E_TMP/no such file.pvl" >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
box=$(wait_window "^$title\$") || fail "no message box captioned '$title'"
if xdotool search --onlyvisible --name " - $title\$" >/dev/null 2>&1; then
  fail "the main window came up for a file that cannot be opened"
fi
xdotool mousemove --window "$box" 5 5 click 1 key Return
wait_exit "$pid" 10 || fail "the program did not end after the message"
[[ "$EXIT_STATUS" != 0 ]] || fail "exit status 0 after a failed open"
echo "PASS: $name reports the missing file and ends with status $EXIT_STATUS"
