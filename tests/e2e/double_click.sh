#!/usr/bin/env bash
# Double clicks as the game decides them, with real X input: a second press
# within the double-click time and near the first press is a double click,
# whatever the pointer did between. A drag from node 1 to node 2 swaps; a
# press back on node 1 right after it, released on node 3, does nothing; the
# same drag made after the double-click time swaps.
# Usage: double_click.sh PROGRAM PLAN_GAME
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"

start_xvfb 24
launch_at "$stamp" "$program" "$title"
find_board "$E2E_TMP/shot.png"
"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
node() { awk -v k="$1" -v x="$LEFT" -v y="$TOP" '$1 == "node" && $2 == k {print x + $3, y + $4}' "$E2E_TMP/plan"; }
read -r ax ay < <(node 1)
read -r bx by < <(node 2)
read -r cx cy < <(node 3)

# The letters on the three nodes, as the screen shows them: a swap changes them.
letters() { convert "$E2E_TMP/shot.png" \( -clone 0 -crop 24x24+$((ax - 12))+$((ay - 12)) \) \
  \( -clone 0 -crop 24x24+$((bx - 12))+$((by - 12)) \) \( -clone 0 -crop 24x24+$((cx - 12))+$((cy - 12)) \) \
  -delete 0 +append -threshold 50% -negate -format '%#' info:; }
await_settled
dealt=$(letters)

# One X request a step, as fast as the server takes them: well within Qt's
# 400 ms double-click time.
xdotool mousemove "$ax" "$ay" mousedown 1 mousemove "$bx" "$by" mouseup 1 \
  mousemove "$ax" "$ay" mousedown 1 mousemove "$cx" "$cy" mouseup 1
await_settled
after_fast=$(letters)
[[ "$after_fast" != "$dealt" ]] || fail "the drag from node 1 to node 2 did not swap"
cp "$E2E_TMP/shot.png" "$E2E_TMP/fast.png"

# The first drag swapped 1 and 2; had the second press counted, 1 and 3 would
# have swapped too, and node 3's letter would have changed.
xdotool mousemove "$ax" "$ay" mousedown 1 mousemove "$bx" "$by" mouseup 1
await_settled
[[ $(letters) == "$dealt" ]] ||
  fail "the press within the double-click time was taken as a drag: nodes 1 and 3 swapped"
echo "a press back on node 1 within the double-click time did nothing"

# Slower than the double-click time: the drag swaps.
sleep 1
xdotool mousemove "$ax" "$ay" mousedown 1 mousemove "$cx" "$cy" mouseup 1
await_settled
[[ $(letters) != "$dealt" ]] || fail "a drag after the double-click time did not swap"
echo "PASS: $name decides double clicks by time and place, the pointer's way between aside"
