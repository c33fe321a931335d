#!/usr/bin/env bash
# The program on a desktop as users have it: an X server of the given size with
# openbox (a 32-pixel panel strip reserved at the top) or with no window
# manager at all. The frame must lie inside the work area, maximized; the board
# must be drawn behind the welcome box, whole, its frame inside the view on all
# four sides; the board must stand exactly where the layout puts it for the
# client area the user really has; real drags solve the
# star; and File > Exit typed on the keyboard, without choosing a window first,
# ends the program with status 0. Without a window manager, Alt+F right after
# the welcome box must open the File menu: nobody else gives the keyboard back.
# Usage: desktop.sh PROGRAM PLAN_GAME WIDTHxHEIGHT openbox|none
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
size=$3
wm=$4
screen_w=${size%x*} screen_h=${size#*x}

start_xvfb 24 "$size"
[[ "$wm" == openbox ]] && start_openbox

env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$(faketime_lib)" FAKETIME="$stamp" "$program" \
  >"$E2E_TMP/out.log" 2>&1 &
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

# The board behind the welcome box, where the layout puts it for the view the
# user really has: the view starts below the menu bar (the first white row in
# a column left of the board) and reaches the bottom of the client area; the
# board's red frame (a 2-pixel pen straddling the edge, so starting one pixel
# outside it) and the guide's grey centre bar stand where the layout says.
board_behind_box() {
  local shot=$1
  read -r _ view_top < <(first_colour "$shot" $((cx + 2)) "$cy" 121 down 255,255,255) ||
    { WHY="no view below the menu bar"; return 1; }
  view_w=$cw view_h=$((cy + ch - view_top))
  board_at_layout "$shot" "$cx" "$view_top" "$view_w" "$view_h"
}
await_screen "the board behind the welcome box" board_behind_box
box=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) || fail "the welcome box went before the check"
expect_centred "$box" "$WIN" "the welcome box"
echo "view ${view_w}x${view_h} at $cx,$view_top: unit $u, board $left,$top to $right,$bottom"
echo "board behind the welcome box at $board_x,$board_y, unit $u"

# The box goes with Return, typed without choosing a window.
xdotool key Return
await_no_window "^$title\$" 5 || fail "the welcome box stayed"

if [[ "$wm" == none ]]; then
  # Alt+F straight away: the File menu opens over the board's corner.
  xdotool key alt+f
  await_menu 5 || fail "Alt+F after the welcome box did not open the File menu: the frame has no keyboard"
  xdotool key Escape
  deadline=$((SECONDS + 5))
  while menu_open; do
    ((SECONDS < deadline)) || fail "Esc did not close the File menu"
    sleep 0.1
  done
fi

"$planner" "${name#pravell}" "$seed" "$u" >"$E2E_TMP/plan"
play_plan "$E2E_TMP/plan" "$board_x" "$board_y"
echo "solved with real drags"

# File > Exit from the keyboard, on whatever window has the focus.
for attempt in 1 2 3; do
  xdotool key alt+f
  await_menu 5 && xdotool key x
  wait_exit "$PID" 10 && break
  xdotool key Escape
done
kill -0 "$PID" 2>/dev/null && fail "Alt+F, X did not end the program"
[[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $name on ${size} with ${wm/none/no window manager}: placed, drawn, solved and ended from the keyboard"
