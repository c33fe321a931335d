#!/usr/bin/env bash
# The program on a desktop as users have it: an X server of the given size with
# openbox (a 32-pixel panel strip reserved at the top) or with no window
# manager at all. The frame must lie inside the work area, maximized; the board
# must be drawn behind the welcome box; the board must stand exactly where the
# layout puts it for the client area the user really has; real drags solve the
# star; and File > Exit typed on the keyboard, without choosing a window first,
# ends the program with status 0. Without a window manager, Alt+F right after
# the welcome box must open the File menu: nobody else gives the keyboard back.
# Usage: desktop.sh PROGRAM PLAN_GAME WIDTHxHEIGHT openbox|none
source "$(dirname "$0")/lib.sh"
program=$1
planner=$2
size=$3
wm=$4
name=$(basename "$program")
title="Pravell${name#pravell}"
stamp="2026-12-12 12:00:00"
seed=$(TZ=UTC date -d "$stamp" +%s)
screen_w=${size%x*} screen_h=${size#*x}

start_xvfb 24 "$size"
[[ "$wm" == openbox ]] && start_openbox

env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "$stamp" "$program" >"$E2E_TMP/out.log" 2>&1 &
PID=$!
E2E_PIDS+=($PID)
WIN=$(wait_window " - $title\$") || fail "no main window"
wait_window "^$title\$" >/dev/null || fail "no welcome box"

# The frame's client area, in root coordinates.
read -r cx cy cw ch < <(xwininfo -id "$WIN" | awk '
  /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
echo "client area ${cw}x${ch} at $cx,$cy"
if [[ "$wm" == openbox ]]; then
  # Decorations (left, right, top, bottom) around the client: all of it must
  # lie in the work area, the screen less the 32-pixel strip.
  read -r el er et eb < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
  ((cx - el == 0 && cy - et == 32 && cx + cw + er == screen_w && cy + ch + eb == screen_h)) ||
    fail "the frame ($((cx - el)),$((cy - et)) to $((cx + cw + er)),$((cy + ch + eb))) does not fill the work area 0,32 to $screen_w,$screen_h"
  state=$(xprop -id "$WIN" _NET_WM_STATE)
  [[ "$state" == *MAXIMIZED_VERT* && "$state" == *MAXIMIZED_HORZ* ]] || fail "not maximized: $state"
  # What the window manager lets the user do: no resizing, no window menu
  # functions beyond what maximizing needs (openbox keeps its own close and
  # minimize buttons whatever a client asks; see the hints below).
  hints=$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed 's/.*= //')
  [[ "$hints" == "0x3, 0x16, 0xa, 0x0, 0x0" ]] || fail "Motif hints $hints: a caption and border only"
else
  ((cx == 0 && cy == 0 && cw == screen_w && ch == screen_h)) || fail "the frame does not cover the screen"
fi
class=$(xprop -id "$WIN" WM_CLASS)
[[ "$class" == *"\"$name\", \"$name\""* ]] || fail "window class $class, the desktop entry expects $name"

# The view starts below the menu bar: the first white row in a column left of
# the board. It reaches the bottom of the client area.
screenshot "$E2E_TMP/welcome.png"
view_top=""
for y in $(seq "$cy" $((cy + 120))); do
  [[ $(pixel "$E2E_TMP/welcome.png" $((cx + 2)) "$y") == "255,255,255" ]] && { view_top=$y; break; }
done
[[ -n "$view_top" ]] || fail "no view below the menu bar"
view_w=$cw view_h=$((cy + ch - view_top))
read -r _ u _ left top right bottom < <("$planner" layout "${name#pravell}" "$view_w" "$view_h")
echo "view ${view_w}x${view_h} at $cx,$view_top: unit $u, board $left,$top to $right,$bottom"

# The board behind the welcome box: its red frame where the layout puts it
# (the 2-pixel pen straddles the edge, starting one pixel outside it), the
# centre bar of the guide grey.
board_x=$((cx + left)) board_y=$((view_top + top))
row=$((view_top + view_h / 2)) col=$((board_x + 5 * u))
find_red() {  # find_red FILE X0 Y0 DX DY: the first red pixel along a ray
  local file=$1 x=$2 y=$3 i
  for i in $(seq 0 400); do
    [[ $(pixel "$file" "$x" "$y") == "255,0,0" ]] && { echo "$x $y"; return 0; }
    x=$((x + $4)) y=$((y + $5))
  done
  return 1
}
if ((board_x >= 1)); then
  read -r red_x _ < <(find_red "$E2E_TMP/welcome.png" $((board_x - 40)) "$row" 1 0) || fail "no board frame on row $row"
  ((red_x == board_x - 1)) || fail "the board's left edge is at $((red_x + 1)), the layout says $board_x"
fi
if ((board_y >= view_top + 1)); then
  read -r _ red_y < <(find_red "$E2E_TMP/welcome.png" "$col" $((view_top + 1)) 0 1) || fail "no board frame on column $col"
  ((red_y == board_y - 1)) || fail "the board's top edge is at $((red_y + 1)), the layout says $board_y"
fi
if ((bottom < view_h)); then
  read -r _ red_bottom < <(find_red "$E2E_TMP/welcome.png" "$col" $((cy + ch - 1)) 0 -1) ||
    fail "no bottom board edge on column $col"
  ((red_bottom == view_top + bottom || red_bottom == view_top + bottom - 1)) ||
    fail "the board's bottom edge is at $red_bottom, the layout says $((view_top + bottom))"
fi
[[ $title == Pravell4 ]] && slots=18 centre=9 || slots=37 centre=19
guide_origin=$((board_x + (79 * u - (3 * u / 2) * slots) / 2))
centre_bar=$((guide_origin + centre * (3 * u / 2)))
expect_colour "$E2E_TMP/welcome.png" "$centre_bar" $((board_y + 3 * u - 12)) "92,92,92" "the guide's centre bar behind the welcome box"
echo "board behind the welcome box at $board_x,$board_y, unit $u"

# The box goes with Return, typed without choosing a window.
xdotool key Return
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && fail "the welcome box stayed"

if [[ "$wm" == none ]]; then
  # Alt+F straight away: the File menu opens over the board's corner.
  sleep 0.3
  screenshot "$E2E_TMP/before-menu.png"
  xdotool key alt+f
  opened=""
  for _ in $(seq 1 25); do
    screenshot "$E2E_TMP/menu.png"
    diff=$(compare -metric AE -extract "200x120+$cx+$view_top" "$E2E_TMP/before-menu.png" "$E2E_TMP/menu.png" null: 2>&1 || true)
    [[ "${diff%% *}" != 0 ]] && { opened=1; break; }
    sleep 0.2
  done
  [[ -n "$opened" ]] || fail "Alt+F after the welcome box did not open the File menu: the frame has no keyboard"
  xdotool key Escape
  sleep 0.3
fi

"$planner" "${name#pravell}" "$seed" "$u" >"$E2E_TMP/plan"
play_plan "$E2E_TMP/plan" "$board_x" "$board_y"
echo "solved with real drags"

# File > Exit from the keyboard, on whatever window has the focus.
for attempt in 1 2 3; do
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  wait_exit "$PID" 10 && break
  xdotool key Escape
done
kill -0 "$PID" 2>/dev/null && fail "Alt+F, X did not end the program"
[[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $name on ${size} with ${wm/none/no window manager}: placed, drawn, solved and ended from the keyboard"
