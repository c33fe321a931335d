#!/usr/bin/env bash
# No printer at all (CUPS unreachable): the direct print from the command line
# says so in a message box and ends with a non-zero status; nothing else breaks.
# The preview of a solved game still shows the picture page, on a stand-in
# page: the fill inside the star, not over the page.
# Usage: no_printer.sh PROGRAM PLAN_GAME
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
export CUPS_SERVER="$E2E_TMP/no-cups-here.sock"

start_xvfb 24
echo > "$E2E_TMP/notes.txt"
"$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
box=$(message_box "$title" 20) || fail "no message about the missing printer"
xdotool mousemove --window "$box" 5 5 click 1 key Return
wait_exit "$pid" 10 || fail "the program did not end after the message"
[[ "$EXIT_STATUS" != 0 ]] || fail "status 0 although nothing was printed"
echo "PASS: $name says there is no printer and ends with status $EXIT_STATUS"

launch_at "$stamp" "$program" "$title"
find_board "$E2E_TMP/shot.png"
"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
play_plan "$E2E_TMP/plan" "$LEFT" "$TOP"
open_preview
convert "$E2E_TMP/shot.png" -crop "$PREVIEW_AREA" +repage "$E2E_TMP/preview.png"
box=$(convert "$E2E_TMP/preview.png" -fill black +opaque '#FF0000' -format '%@' info:)
red=$(convert "$E2E_TMP/preview.png" -crop "$box" +repage -shave 4x4 \
  -fx "(r > 0.9 && g < 0.1 && b < 0.1) ? 1 : 0" -format "%[fx:int(1000 * mean)]" info:)
echo "the stand-in page's board ($box) is $red per mille red"
((red >= 1 && red <= 300)) || fail "the preview's board is $red per mille red: the fill is not the star's"
xdotool key Escape
echo "PASS: $name previews the solved board on a stand-in page"
