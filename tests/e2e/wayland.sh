#!/usr/bin/env bash
# The program as a native Wayland client of Weston (headless, its desktop shell
# with the panel), chosen by itself from the session as on a Wayland desktop:
# the board is drawn at its final size, where the layout puts it for the client
# area the compositor granted, behind the welcome box; the caption bar holds
# the caption and no buttons; the window's app id names the desktop entry;
# nothing is printed on the terminal. Weston's headless backend takes no input,
# so the run ends by a signal. Usage: wayland.sh PROGRAM PLAN_GAME
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
planner=$(realpath "$2")
name=$(basename "$program")
title="Pravell${name#pravell}"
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

# shoot: a screenshot of the compositor's output into shot.png.
shoot() {
  rm -f wayland-screenshot-*.png
  weston-screenshooter >/dev/null 2>&1 || return 1
  mv wayland-screenshot-*.png shot.png 2>/dev/null
}

# The shell's panel must be up before the program asks to be maximized, or
# the work area is the whole screen: the panel shows its launcher and clock
# in a strip that is plain background until then.
for _ in $(seq 1 50); do
  shoot && (($(convert shot.png -crop 1366x32+0+0 -unique-colors txt:- | wc -l) > 10)) && break
  sleep 0.2
done

# As on a Wayland desktop: no X display, no platform chosen by hand.
(unset DISPLAY QT_QPA_PLATFORM; export XDG_SESSION_TYPE=wayland; exec "$program") >"$E2E_TMP/out.log" 2>&1 &
PID=$!
E2E_PIDS+=($PID)

# Wait for the frame with the board and the welcome box over it: the board's
# red frame on the middle row, and the box's grey face in the lower part of the screen (the shell places it).
ready=""
for _ in $(seq 1 60); do
  kill -0 "$PID" 2>/dev/null || fail "the program ended"
  # (No grep -q on a pipe: with pipefail its early exit fails the pipe.)
  if shoot && [[ $(convert shot.png -crop 1366x1+0+400 txt:- | grep -c '#FF0000') -gt 0 ]] &&
    [[ $(convert shot.png -crop 1366x600+0+100 -fill black +opaque '#EFEFEF' -format '%[fx:int(mean*w*h)]' info:) -gt 50000 ]]; then
    ready=1
    break
  fi
  sleep 0.25
done
[[ -n "$ready" ]] || fail "no board with the welcome box over it"

sleep 0.3
shoot

# The client area: below the panel, our caption bar and the menu bar, the
# view starts at the first white row left of the board, and runs to the
# bottom of the screen (the desktop shell maximizes into the area below its panel).
view_top=""
for y in $(seq 0 200); do
  [[ $(pixel shot.png 2 "$y") == "255,255,255" ]] && { view_top=$y; break; }
done
[[ -n "$view_top" ]] || fail "no view on the screen"
view_h=$((768 - view_top))
read -r _ u _ left top right bottom < <("$planner" layout "${name#pravell}" 1366 "$view_h")
echo "view 1366x$view_h at 0,$view_top: unit $u, board $left,$top to $right,$bottom"
red=""
for x in $(seq 0 400); do
  [[ $(pixel shot.png "$x" $((view_top + view_h - 60))) == "255,0,0" ]] && { red=$x; break; }
done
((red == left - 1)) || fail "the board's left edge is at $((red + 1)), the layout says $left"
red=""
for y in $(seq "$view_top" $((view_top + 200))); do
  [[ $(pixel shot.png $((right - 5 * u)) "$y") == "255,0,0" ]] && { red=$y; break; }
done
((red == view_top + top - 1)) || fail "the board's top edge is at $((red + 1 - view_top)) in the view, the layout says $top"
[[ $title == Pravell4 ]] && slots=18 centre=9 || slots=37 centre=19
bar=$((left + (79 * u - (3 * u / 2) * slots) / 2 + centre * (3 * u / 2)))
expect_colour shot.png "$bar" $((view_top + top + 3 * u - 12)) "92,92,92" "the guide's centre bar behind the welcome box"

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
