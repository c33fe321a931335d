#!/usr/bin/env bash
# The frame un-maximized and sized by hand under openbox with a panel strip:
# a double click on the title restores a frame that shows the whole board at
# unit 12, centred on the work area; a resize request far past the screen
# leaves the frame inside the work area; one far below the board stops at the
# smallest size that shows the whole board (unit 8); the board is whole after
# each (its red frame where the layout puts it, found in a screenshot).
# Usage: window_sizes.sh PROGRAM PLAN_GAME WIDTHxHEIGHT
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
size=${3:-1920x1080}
screen_w=${size%x*} screen_h=${size#*x}
panel=32

start_xvfb 24 "$size"
start_openbox
launch "$program" "$title"

# The client area, in root coordinates.
client_geometry() {
  read -r cx cy cw ch < <(xwininfo -id "$WIN" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
}

# whole_board WHAT: the view below the menu bar holds the whole board at the
# layout's place; sets u.
whole_board() {
  client_geometry
  screenshot "$E2E_TMP/shot.png"
  keep_shot "$name-${1// /_}"
  # The view's first row: white, or the board's red frame when the board
  # fills the view's height.
  local white red
  read -r _ white < <(first_colour "$E2E_TMP/shot.png" $((cx + 2)) "$cy" 121 down 255,255,255) ||
    fail "$1: no view below the menu bar"
  read -r _ red < <(first_colour "$E2E_TMP/shot.png" $((cx + 2)) "$cy" 121 down 255,0,0) || red=$white
  view_top=$((red < white ? red : white))
  board_at_layout "$E2E_TMP/shot.png" "$cx" "$view_top" "$cw" $((cy + ch - view_top)) || fail "$1: $WHY"
  echo "$1: client ${cw}x${ch} at $cx,$cy, view from row $view_top, unit $u, the board whole"
}

# inside_work_area WHAT: the frame, decorations included, lies in the screen
# less the panel strip.
inside_work_area() {
  read -r fx fy fw fh < <(outer_geometry "$WIN")
  ((fx >= 0 && fy >= panel && fx + fw <= screen_w && fy + fh <= screen_h)) ||
    fail "$1: the frame (${fw}x${fh} at $fx,$fy) leaves the work area 0,$panel to $screen_w,$screen_h"
}

# settled_after WHAT: waits until the frame's place and size have stopped changing.
settled_after() {
  local last="" now i
  for i in $(seq 1 50); do
    now=$(outer_geometry "$WIN")
    [[ "$now" == "$last" ]] && break
    last=$now
    sleep 0.2
  done
  await_settled
}

# Un-maximized by a double click on the title bar.
read -r fx fy fw fh < <(outer_geometry "$WIN")
xdotool mousemove $((fx + fw / 2)) $((fy + 6)) click --repeat 2 --delay 80 1
for i in $(seq 1 50); do
  [[ $(xprop -id "$WIN" _NET_WM_STATE) != *MAXIMIZED* ]] && break
  sleep 0.1
done
[[ $(xprop -id "$WIN" _NET_WM_STATE) != *MAXIMIZED* ]] || fail "a double click on the title did not un-maximize"
settled_after
inside_work_area "restored"
whole_board "restored"
((u >= 12)) || fail "restored at unit $u, not 12"
# Centred on the work area, within the window manager's border widths.
dx=$(((2 * fx + fw - screen_w) / 2)) dy=$(((2 * fy + fh - panel - screen_h) / 2))
((dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8)) ||
  fail "the restored frame (${fw}x${fh} at $fx,$fy) is off the work area's centre by $dx,$dy"
echo "restored frame ${fw}x${fh} at $fx,$fy: centred on the work area (off by $dx,$dy)"

# A resize straight to the X server, far past the screen.
xdotool windowsize "$WIN" 3000 2000
settled_after
inside_work_area "after 3000x2000"
whole_board "after 3000x2000"
echo "asked 3000x2000: frame ${fw}x${fh} at $fx,$fy"

# And far below the board.
xdotool windowsize "$WIN" 300 200
settled_after
inside_work_area "after 300x200"
whole_board "after 300x200"
((cw >= 634)) || fail "the client area went down to ${cw}x${ch}"
echo "asked 300x200: client ${cw}x${ch}"

kill -0 "$PID" 2>/dev/null || fail "the program ended"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $name on $size under openbox: restored whole and centred, kept within the work area and above the smallest board"
