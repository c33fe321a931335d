#!/usr/bin/env bash
# The program on GNOME's compositor: mutter, headless, native Wayland only, on
# a virtual monitor of 1920x1080, the program a Wayland client that chose the
# platform itself. The window must be maximized at the monitor's size and the
# board drawn whole at the layout for that client area, behind the welcome
# box centred over the frame; then the keyboard (mutter's remote desktop
# interface, as a remote desktop client types) closes the box and File > Exit
# ends the program with status 0 and nothing printed.
#
# Headless mutter has no screenshot tool without a desktop shell, so the
# program is the test build that saves what its window shows
# (tests/tools/grab_main.cpp).
# Usage: mutter.sh PROGRAM_WITH_GRAB PLAN_GAME
if [[ -z "${PRAVELL_MUTTER_BUS:-}" ]]; then
  # mutter and the keys' client meet on a session bus of the run's own.
  exec dbus-run-session -- env PRAVELL_MUTTER_BUS=1 bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
socket="pravell-$$"
screen_w=1920 screen_h=1080

mutter --headless --wayland --no-x11 --virtual-monitor ${screen_w}x${screen_h} --wayland-display "$socket" \
  >"$E2E_TMP/mutter.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 100); do
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "mutter did not start: $(tail -3 "$E2E_TMP/mutter.log")"

grab="$E2E_TMP/grab.png"
(unset DISPLAY QT_QPA_PLATFORM; export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket PRAVELL_GRAB=$grab
 exec "$program") >"$E2E_TMP/out.log" 2>&1 &
PID=$!
E2E_PIDS+=($PID)

# What the window shows, as the program grabbed it last.
screenshot() { cp "$grab" "$1" 2>/dev/null || rm -f "$1"; }

# The frame maximized at the monitor's size, the board whole where the layout
# puts it for the view below the caption and menu bars, and with "box" the
# welcome box centred over the frame (none without).
board_drawn() {
  local shot=$1 want_box=${2:-} size state
  kill -0 "$PID" 2>/dev/null || fail "the program ended"
  [[ -f "$shot" ]] && read -r size state _ <"$grab.txt" 2>/dev/null || { WHY="no grab yet"; return 1; }
  [[ "$size" == "${screen_w}x${screen_h}" && "$state" == maximized ]] ||
    { WHY="the window is $size, $state"; return 1; }
  read -r _ view_top < <(first_colour "$shot" 2 0 121 down 255,255,255) || { WHY="no view"; return 1; }
  view_h=$((screen_h - view_top))
  board_at_layout "$shot" 0 "$view_top" $screen_w "$view_h" || return 1
  if [[ -n "$want_box" ]]; then
    box_centred "$shot" 0 0 $screen_w $screen_h "$view_top"
  elif box_centred "$shot" 0 0 $screen_w $screen_h "$view_top"; then
    WHY="a box is still up"
    return 1
  fi
}
board_with_box() { board_drawn "$1" box; }
await_screen "the frame maximized, the board drawn whole behind the welcome box" board_with_box 20
caption_only "$E2E_TMP/shot.png"
keep_shot "$name-mutter"
echo "frame ${screen_w}x${screen_h} maximized, view ${screen_w}x${view_h}: unit $u, board $left,$top to $right,$bottom; welcome box $BOX"

coproc KEYS { /usr/bin/python3 "$(dirname "$0")/mutter_keys.py" 2>&1; }
read -r -t 20 answer <&"${KEYS[0]}" && [[ "$answer" == ready ]] || fail "no remote desktop session: $answer"
send_keys() {
  echo "$*" >&"${KEYS[1]}"
  read -r -t 20 answer <&"${KEYS[0]}" && [[ "$answer" == ok ]] || fail "keys not sent: $answer"
}
send_keys Return
await_screen "the welcome box closed" board_drawn 10

MENU_REGION="300x200+0+0"
exit_by_keys "$PID"
echo "PASS: $name on mutter: maximized at ${screen_w}x${screen_h}, the board whole behind a centred welcome box, ended by keys"
