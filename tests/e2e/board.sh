#!/usr/bin/env bash
# After start the screen shows the board where the layout puts it, with the
# welcome box over it; after Enter the board alone. Usage: board.sh PROGRAM
source "$(dirname "$0")/lib.sh"
e2e_program "$1"

start_xvfb 24
"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_PIDS+=($!)
wait_window " - $title\$" >/dev/null || fail "no main window"
wait_window "^$title\$" >/dev/null || fail "no welcome box"

# A 1280-pixel client gives u = 16; the board is 1264 wide, its left edge at
# x = 8 and its red frame on columns 7 and 8.
u=16
if [[ $title == Pravell4 ]]; then
  bar=640                          # the centre bar 9 stands at the board's centre
  node1_dx=0 node1_dy=-317         # 19.8u above the star's centre, truncated
else
  bar=652                          # origin 196 + 19 * 24
  node1_dx=320 node1_dy=0          # the right tip, 20u out
fi
# The board behind the box: the frame's top row, then the guide and node 1.
board_behind_box() {
  local y
  read -r _ y < <(first_colour "$1" 8 0 401 down 255,0,0) || { WHY="no red frame on the screen"; return 1; }
  top=$((y + 1))
  y0=$((top + 27 * u + 2 * u))     # the star's centre
  has_colour "$1" "$bar" $((top + u + 4)) "92,92,92" "centre bar" &&
    has_colour "$1" "$bar" $((top + 3 * u)) "255,255,255" "target arrow" &&
    has_colour "$1" $((640 + node1_dx + 2 * u)) $((y0 + node1_dy)) "92,92,92" "rim of node 1" &&
    has_colour "$1" $((640 + node1_dx)) $((y0 + node1_dy + u + 2)) "255,255,255" "inside node 1"
}
await_screen "the board behind the welcome box" board_behind_box
cp "$E2E_TMP/shot.png" "$E2E_TMP/welcome.png"
xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || fail "the welcome box went before the check"
before=$(pixel "$E2E_TMP/welcome.png" 640 "$y0")

dismiss_boxes "$title"
await_no_window "^$title\$" 5 || fail "the welcome box is still there"
board_uncovered() {
  has_colour "$1" 640 "$y0" "255,255,255" "the star's centre, uncovered" &&
    has_colour "$1" "$bar" $((top + 3 * u)) "255,255,255" "target arrow"
}
await_screen "the board without the box" board_uncovered
[[ "$before" != "255,255,255" ]] || fail "the star's centre looked the same with and without the box"
echo "PASS: $name draws its board where the layout says"
