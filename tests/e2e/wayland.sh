#!/usr/bin/env bash
# The program as a native Wayland client of Weston (headless, its desktop shell
# with the panel), chosen by itself from the session as on a Wayland desktop:
# the board is drawn at its final size, where the layout puts it for the client
# area the compositor granted, behind the welcome box; the caption bar holds
# the caption and no buttons; the window's app id names the desktop entry;
# nothing is printed on the terminal. Weston's headless backend takes no input,
# so the run ends by a signal. Usage: wayland.sh PROGRAM PLAN_GAME
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
socket="pravell-$$"

cd "$E2E_TMP"
weston --backend=headless-backend.so --use-pixman --width=1366 --height=768 --socket="$socket" --debug \
  >"$E2E_TMP/weston.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 100); do
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston did not start: $(tail -3 "$E2E_TMP/weston.log")"
export WAYLAND_DISPLAY=$socket
weston-debug proto -o "$E2E_TMP/proto.log" >/dev/null 2>&1 &
E2E_PIDS+=($!)

# The compositor's screenshots stand in for the X server's in lib.sh.
screenshot() {
  rm -f wayland-screenshot-*.png
  weston-screenshooter >/dev/null 2>&1 || return 1
  mv wayland-screenshot-*.png "$1" 2>/dev/null
}

# The shell's panel must be up before the program asks to be maximized, or
# the work area is the whole screen: the panel shows its launcher and clock
# in a strip that is plain background until then.
panel_up() {
  [[ -f "$1" ]] && (($(convert "$1" -crop 1366x32+0+0 -unique-colors txt:- | wc -l) > 10)) ||
    { WHY="the strip stays plain"; return 1; }
}
await_screen "no desktop shell panel" panel_up 10

# As on a Wayland desktop: no X display, no platform chosen by hand.
(unset DISPLAY QT_QPA_PLATFORM; export XDG_SESSION_TYPE=wayland; exec "$program") >"$E2E_TMP/out.log" 2>&1 &
PID=$!
E2E_PIDS+=($PID)

# The frame with the board and the welcome box over it (its grey face in the
# lower part of the screen, where the shell places it), the board where the
# layout puts it for the client area: below the panel, our caption bar and
# the menu bar the view starts at the first white row left of the board and
# runs to the bottom of the screen (the shell maximizes below its panel).
[[ $title == Pravell4 ]] && slots=18 centre=9 || slots=37 centre=19
board_behind_box() {
  local shot=$1 red bar
  kill -0 "$PID" 2>/dev/null || fail "the program ended"
  [[ -f "$shot" ]] || { WHY="no screenshot"; return 1; }
  (($(convert "$shot" -crop 1366x600+0+100 -fill black +opaque '#EFEFEF' -format '%[fx:int(mean*w*h)]' info:) > 50000)) ||
    { WHY="no welcome box"; return 1; }
  read -r _ view_top < <(first_colour "$shot" 2 0 201 down 255,255,255) || { WHY="no view on the screen"; return 1; }
  view_h=$((768 - view_top))
  read -r _ u _ left top right bottom < <("$planner" layout "${name#pravell}" 1366 "$view_h")
  read -r red _ < <(first_colour "$shot" 0 $((view_top + view_h - 60)) 401 right 255,0,0) ||
    { WHY="no board frame"; return 1; }
  ((red == left - 1)) || { WHY="the board's left edge is at $((red + 1)), the layout says $left"; return 1; }
  read -r _ red < <(first_colour "$shot" $((right - 5 * u)) "$view_top" 201 down 255,0,0) ||
    { WHY="no board frame at the top"; return 1; }
  ((red == view_top + top - 1)) ||
    { WHY="the board's top edge is at $((red + 1 - view_top)) in the view, the layout says $top"; return 1; }
  bar=$((left + (79 * u - (3 * u / 2) * slots) / 2 + centre * (3 * u / 2)))
  has_colour "$shot" "$bar" $((view_top + top + 3 * u - 12)) "92,92,92" "the guide's centre bar behind the welcome box"
}
await_screen "no board where the layout puts it with the welcome box over it" board_behind_box 15
echo "view 1366x$view_h at 0,$view_top: unit $u, board $left,$top to $right,$bottom"

# The caption bar: the band of rows right above the menu bar whose colour is
# the caption's; its right end, where decorations put their buttons, shows
# nothing but that colour.
caption_colour=$(pixel shot.png 1300 45)
[[ "$caption_colour" != "255,255,255" ]] || fail "no caption bar"
colours=$(convert shot.png -crop 160x20+1200+35 -unique-colors txt:- | awk 'NR > 1' | wc -l)
((colours == 1)) || fail "the right end of the title bar shows $colours colours: buttons"
echo "caption bar without buttons"

grep -q "set_app_id(\"org.example.larkspur.$name\")" "$E2E_TMP/proto.log" ||
  fail "the window's app id is not org.example.larkspur.$name"
kill "$PID"
wait_exit "$PID" 10 || fail "the program did not end on SIGTERM"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $name on Weston: board at its final size behind the welcome box, caption only, app id"
