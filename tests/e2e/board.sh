#!/usr/bin/env bash
# After start the screen shows the board where the layout puts it, with the
# welcome box over it; after Enter the board alone. Usage: board.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
name=$(basename "$program")
title="Pravell${name#pravell}"

start_xvfb 24
"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_PIDS+=($!)
wait_window " - $title\$" >/dev/null || fail "no main window"
wait_window "^$title\$" >/dev/null || fail "no welcome box"
sleep 0.5
screenshot "$E2E_TMP/welcome.png"  # the box still up

# A 1280-pixel client gives u = 16; the board is 1264 wide, its left edge at
# x = 8 and its red frame on columns 7 and 8. Find the frame's top row.
top=""
for y in $(seq 0 400); do
  if [[ $(pixel "$E2E_TMP/welcome.png" 8 "$y") == "255,0,0" ]]; then top=$((y + 1)); break; fi
done
[[ -n "$top" ]] || fail "no red frame on the screen"
u=16
y0=$((top + 27 * u + 2 * u))       # the star's centre
if [[ $title == Pravell4 ]]; then
  bar=640                          # the centre bar 9 stands at the board's centre
  node1=(640 $((y0 - 317)))        # 19.8u above the centre, truncated
else
  bar=652                          # origin 196 + 19 * 24
  node1=(960 "$y0")                # the right tip, 20u out
fi
expect_colour "$E2E_TMP/welcome.png" "$bar" $((top + u + 4)) "92,92,92" "centre bar"
expect_colour "$E2E_TMP/welcome.png" "$bar" $((top + 3 * u)) "255,255,255" "target arrow"
expect_colour "$E2E_TMP/welcome.png" $((node1[0] + 2 * u)) "${node1[1]}" "92,92,92" "rim of node 1"
expect_colour "$E2E_TMP/welcome.png" "${node1[0]}" $((node1[1] + u + 2)) "255,255,255" "inside node 1"

dismiss_boxes "$title"
sleep 0.5
screenshot "$E2E_TMP/board.png"
if xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
  fail "the welcome box is still there"
fi
before=$(pixel "$E2E_TMP/welcome.png" 640 "$y0")
after=$(pixel "$E2E_TMP/board.png" 640 "$y0")
[[ "$before" != "$after" ]] || fail "the star's centre looked the same with and without the box"
expect_colour "$E2E_TMP/board.png" 640 "$y0" "255,255,255" "the star's centre, uncovered"
expect_colour "$E2E_TMP/board.png" "$bar" $((top + 3 * u)) "255,255,255" "target arrow"
echo "PASS: $name draws its board where the layout says"
