#!/usr/bin/env bash
# Real keys on a real window: Ctrl+N changes the caption and nothing on the
# board; Help > About opens the about box over the frame and Esc closes it.
# Usage: commands.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
name=$(basename "$program")
title="Pravell${name#pravell}"

start_xvfb 24
launch "$program" "$title"
win=$WIN
[[ $(window_name "$win") != "Untitled - $title" ]] || fail "the first paint did not title the document"

screenshot "$E2E_TMP/before.png"
# A click on the white board (no node, no line) gives the window the keyboard.
xdotool mousemove 30 1000 click 1 key ctrl+n
for i in $(seq 1 30); do
  [[ $(window_name "$win") == "Untitled - $title" ]] && break
  sleep 0.1
done
[[ $(window_name "$win") == "Untitled - $title" ]] || fail "Ctrl+N left the caption at '$(window_name "$win")'"
sleep 0.5
screenshot "$E2E_TMP/after.png"
# The board below the menu bar, pixel for pixel.
diff=$(compare -metric AE -extract 1280x980+0+40 "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
[[ "$diff" == 0 ]] || fail "Ctrl+N changed $diff pixels of the board"

xdotool mousemove 55 9 click 1
sleep 0.7
xdotool key a
about=$(wait_window "^About $title\$" 10) || fail "Help > About opened no about box"
xdotool key Escape
for i in $(seq 1 30); do
  xdotool search --onlyvisible --name "^About $title\$" >/dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --onlyvisible --name "^About $title\$" >/dev/null 2>&1; then
  fail "Esc did not close the about box"
fi
echo "PASS: $name: Ctrl+N only retitles; the about box opens and closes with Esc"
