#!/usr/bin/env bash
# A program starts in a real X server with no window manager: its main window
# covers the screen under the caption "<title> - PravellN", and File > Exit ends
# it with status 0. Usage: shell.sh PROGRAM DEPTH
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
depth=$2

start_xvfb "$depth"
"$program" >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)

win=$(wait_window " - $title\$") || fail "no main window named '... - $title'"
caption=$(window_name "$win")
echo "caption: $caption"
[[ "$caption" == *" - $title" ]] || fail "caption '$caption'"

# The first paint ends with the welcome text; answer it first.
wait_window "^$title\$" 15 >/dev/null || fail "no welcome box"
dismiss_boxes "$title"

size=$(window_size "$win")
echo "size: $size"
[[ "$size" == "1280x1024" ]] || fail "the window covers $size, not the screen"

# File > Exit, by mouse on the menu bar and the item's mnemonic (again if a
# busy machine swallowed the first try).
exit_by_menu "$pid"
[[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
echo "PASS: $name at depth $depth"
