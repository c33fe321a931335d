#!/usr/bin/env bash
# No printer at all (CUPS unreachable): the direct print from the command line
# says so in a message box and ends with a non-zero status; nothing else breaks.
# Usage: no_printer.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
name=$(basename "$program")
title="Pravell${name#pravell}"
export CUPS_SERVER="$E2E_TMP/no-cups-here.sock"

start_xvfb 24
echo > "$E2E_TMP/notes.txt"
"$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
box=$(wait_window "^$title\$") || fail "no message about the missing printer"
xdotool mousemove --window "$box" 5 5 click 1 key Return
wait_exit "$pid" 10 || fail "the program did not end after the message"
[[ "$EXIT_STATUS" != 0 ]] || fail "status 0 although nothing was printed"
echo "PASS: $name says there is no printer and ends with status $EXIT_STATUS"
