#!/usr/bin/env bash
# Real keys on a real window: Ctrl+N changes the caption and nothing on the
# board; Help > About opens the about box centred over the frame and Esc
# closes it.
# Usage: commands.sh PROGRAM
source "$(dirname "$0")/lib.sh"
e2e_program "$1"

start_xvfb 24
launch "$program" "$title"
win=$WIN
[[ $(window_name "$win") != "Untitled - $title" ]] || fail "the first paint did not title the document"

await_settled
cp "$E2E_TMP/shot.png" "$E2E_TMP/before.png"
# A click on the white board (no node, no line) gives the window the keyboard.
xdotool mousemove 30 1000 click 1 key ctrl+n
deadline=$((SECONDS + 5))
until [[ $(window_name "$win") == "Untitled - $title" ]]; do
  ((SECONDS < deadline)) || fail "Ctrl+N left the caption at '$(window_name "$win")'"
  sleep 0.1
done
# Whatever Ctrl+N repaints has reached the screen once it stops changing.
await_settled
cp "$E2E_TMP/shot.png" "$E2E_TMP/after.png"
# The board below the menu bar, pixel for pixel.
diff=$(compare -metric AE -extract 1280x980+0+40 "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
[[ "$diff" == 0 ]] || fail "Ctrl+N changed $diff pixels of the board"

choose_from_menu 55 a
about=$(wait_window "^About $title\$" 10) || fail "Help > About opened no about box"
expect_centred "$about" "$win" "the about box"
xdotool key Escape
await_no_window "^About $title\$" 3 || fail "Esc did not close the about box"
echo "PASS: $name: Ctrl+N only retitles; the about box opens and closes with Esc"
