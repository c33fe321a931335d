#!/usr/bin/env bash
# The program on a tiling compositor: sway, headless, at 1920x1080 with its
# bar, the program a native Wayland client that chose the platform itself.
# Each time its window changes size the board must be whole at the layout for
# the new client area, with the dealt line colours: tiled beside a second
# window that opens while the welcome box still waits (drawn again behind the
# box, which stays centred over the frame), then the second window closed,
# then the program made a floating window of 1200x800 by swaymsg; one title
# bar on the tiled window, sway's (it offers to draw decorations). A game
# played with the keyboard alone (wtype) then solves the star, and File > Exit
# typed ends the program with status 0 and nothing printed.
#
# With "killed [RUNS]": a choice made in the print preview (two pages), then
# sway killed under the program: status 1, one line, the choice saved, no
# temporary file of the profile left; RUNS times (3 unless told). Before the
# first start a stray temporary file of a killed write lies beside the
# profile, and one that another running program's write holds: the stray is
# gone once the program is up, the held one stays.
#
# sway refuses to run as root: as root the run takes a system account of its
# own (pravell-e2e); anyone else runs it as themselves.
# Usage: sway.sh PROGRAM PLAN_GAME [killed [RUNS]]
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
mode=${3:-play}
app_id="org.example.larkspur.$name"

# What the session's user can reach: a folder of its own with the program,
# its runtime folder and its settings.
home="$E2E_TMP/user"
mkdir -p "$home/runtime" "$home/config"
cp "$program" "$(dirname "$program")/pravell-printing.so" "$home/"
cat >"$home/sway.cfg" <<'CFG'
output HEADLESS-1 resolution 1920x1080
bar {
  position top
  status_command while date +%H:%M:%S; do sleep 1; done
}
CFG
as_user=()
if [[ $(id -u) == 0 ]]; then
  id -u pravell-e2e >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin pravell-e2e 2>/dev/null ||
    id -u pravell-e2e >/dev/null 2>&1 || fail "no account to run sway as"
  chmod 711 "$E2E_TMP"
  chown -R pravell-e2e "$home"
  as_user=(runuser -u pravell-e2e --)
fi
chmod 700 "$home/runtime"
# What runs in the session goes with the test, whoever started it.
trap 'pkill -f "$home" 2>/dev/null || true; e2e_cleanup' EXIT
session=(env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" PATH=/usr/bin:/bin
         LANG=C.UTF-8)
in_session() { "${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$swaysock" "$@"; }

start_sway() {
  rm -f "$home"/runtime/sway-ipc.*.sock
  "${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$home/sway.cfg" >"$E2E_TMP/sway.log" 2>&1 &
  E2E_PIDS+=($!)
  swaysock=""
  for _ in $(seq 1 100); do
    swaysock=$(ls "$home"/runtime/sway-ipc.*.sock 2>/dev/null | head -1 || true)
    [[ -n "$swaysock" && -S "$home/runtime/wayland-1" ]] && break
    sleep 0.1
  done
  [[ -n "$swaysock" ]] || fail "sway did not start: $(tail -3 "$E2E_TMP/sway.log")"
  # A keyboard that stays on the seat for the whole run. Without one (no
  # input devices here) each wtype brings the seat's only keyboard and takes
  # it away again, and sway sends the first key before any client has made
  # its own keyboard for the seat that just gained one: every client loses
  # that key (measured: a lone Return reached Qt as a release without its press).
  in_session wtype -s 100000000 >/dev/null 2>&1 &
  E2E_PIDS+=($!)
}
start_sway
send_keys() {
  local args=() key
  for key in "$@"; do
    if [[ $key == *+* ]]; then
      args+=(-M "${key%+*}" -k "${key#*+}" -m "${key%+*}")
    else
      args+=(-k "$key")
    fi
  done
  in_session wtype -d 40 "${args[@]}"
}
screenshot() { in_session grim "$home/grab.png" 2>/dev/null && cp "$home/grab.png" "$1"; }

# window_area APP_ID: the client area of that window on the screen, "X Y W H".
window_area() {
  in_session swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("app_id") == sys.argv[1]:
        r, w = n["rect"], n["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
        return True
    return any(walk(c) for c in n.get("nodes", []) + n.get("floating_nodes", []))
walk(json.load(sys.stdin))' "$1"
}

if [[ $mode == killed ]]; then
  runs=${4:-3}
  profile="$home/config/pravell/$name.ini"
  plant_profile_temporaries "$(dirname "$profile")" "$name" "${as_user[@]}"
  window_up() { read -r ax ay aw ah < <(window_area "$app_id") || { WHY="no window"; return 1; }; }
  for run in $(seq 1 "$runs"); do
    rm -f "$profile"
    ((run == 1)) || start_sway
    # No printing service: the preview shows its stand-in page at once.
    in_session CUPS_SERVER="$home/no-cups-here.sock" "$home/$name" >"$E2E_TMP/out.log" 2>&1 &
    PID=$!
    E2E_PIDS+=($PID)
    await_screen "run $run: the program's window" window_up 20
    sleep 1
    ((run > 1)) || planted_temporaries_sorted "$(dirname "$profile")" "$name"
    send_keys Return
    sleep 0.5
    MENU_REGION="300x200+$ax+$ay"
    two_pages_in_preview
    pkill -KILL -f -- "sway -c $home/sway.cfg" || fail "no sway to kill"
    ended_for_lost_compositor "$profile" "run $run"
  done
  planted_temporaries_sorted "$(dirname "$profile")" "$name"
  echo "PASS: $name on sway killed $runs times: the choice saved each time, nothing left behind"
  exit 0
fi

in_session env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$(faketime_lib)" FAKETIME="$stamp" "$home/$name" \
  >"$E2E_TMP/out.log" 2>&1 &
PID=$!
E2E_PIDS+=($PID)

# board_as_dealt SHOT [box]: the board whole at the layout for the window's
# client area as it is now, the lines in the colours of the deal (no drop yet),
# and with "box" the welcome box centred over the frame.
board_as_dealt() {
  local shot=$1 want_box=${2:-} verb x y colour
  kill -0 "$PID" 2>/dev/null || fail "the program ended"
  read -r ax ay aw ah < <(window_area "$app_id") || { WHY="no window"; return 1; }
  read -r _ view_top < <(first_colour "$shot" $((ax + 2)) "$ay" 121 down 255,255,255) ||
    { WHY="no view below the menu bar"; return 1; }
  view_w=$aw view_h=$((ay + ah - view_top))
  board_at_layout "$shot" "$ax" "$view_top" "$view_w" "$view_h" || return 1
  if [[ -n "$want_box" ]]; then
    box_centred "$shot" "$ax" "$ay" "$aw" "$ah" "$view_top" || return 1
  elif box_centred "$shot" "$ax" "$ay" "$aw" "$ah" "$view_top"; then
    WHY="a box is still up"
    return 1
  else
    BOX=0x0+0+0
  fi
  [[ "$BOX" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
  local bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=${BASH_REMATCH[3]} by=${BASH_REMATCH[4]}
  # Every line where the box leaves it to be seen.
  "$planner" "${name#pravell}" "$seed" "$u" >"$E2E_TMP/plan"
  while read -r verb x y colour; do
    [[ $verb == drop ]] && break
    [[ $verb == expect ]] || continue
    x=$((board_x + x)) y=$((board_y + y))
    # The box's border and shadow (a few pixels round its face) hide a line too.
    ((x >= bx - 4 && x < bx + bw + 4 && y >= by - 4 && y < by + bh + 4)) && continue
    has_colour "$shot" "$x" "$y" "$colour" "a line as dealt" || return 1
  done <"$E2E_TMP/plan"
}
board_with_box() { board_as_dealt "$1" box; }
report() {
  keep_shot "$name-sway-${1// /-}"
  echo "$1: window ${aw}x${ah} at $ax,$ay, view ${view_w}x${view_h}: unit $u, board $left,$top to $right,$bottom"
}

await_screen "the program tiled alone, the board behind the welcome box" board_with_box 20
report "alone"
caption_only "$E2E_TMP/shot.png"
# One title bar, sway's: sway offers to draw decorations, so the frame draws
# no caption bar of its own; its window begins with the menu bar, and sway's
# title bar (the focused window's colour) stands right above it.
above=$(pixel "$E2E_TMP/shot.png" $((ax + 40)) $((ay - 4))) first=$(pixel "$E2E_TMP/shot.png" $((ax + 300)) $((ay + 2)))
[[ "$above" == 40,85,119 ]] || fail "no sway title bar above the window: $above"
[[ "$first" == 239,239,239 ]] || fail "the window does not begin with the menu bar: $first (a caption bar of ours?)"
echo "one title bar: sway's ($above) above the window, the menu bar ($first) its first row"

# A second window while the welcome box waits: the program's tile halves.
in_session weston-terminal >/dev/null 2>&1 &
E2E_PIDS+=($!)
narrower() { board_with_box "$1" && ((aw < 1000)) || { WHY="${WHY:-the window is still ${aw} wide}"; return 1; }; }
await_screen "tiled beside a second window: the board again, behind the welcome box" narrower 20
report "beside a second window"
# The new window took the keyboard; the user clicks back into the program.
in_session swaymsg "[app_id=\"$app_id\"] focus" >/dev/null
send_keys Return
await_screen "the welcome box closed" board_as_dealt 10

in_session swaymsg '[app_id="org.freedesktop.weston.wayland-terminal"] kill' >/dev/null
wider() { board_as_dealt "$1" && ((aw > 1800)) || { WHY="${WHY:-the window is still ${aw} wide}"; return 1; }; }
await_screen "alone again once the second window closed" wider 20
report "alone again"

in_session swaymsg "[app_id=\"$app_id\"] floating enable, resize set 1200 px 800 px" >/dev/null
floating() {
  WHY=""
  board_as_dealt "$1" || return 1
  # 1200x800 with sway's title bar and borders, which now take their rows.
  ((aw > 1180 && aw <= 1200 && ah > 750 && ah <= 800)) || { WHY="the window is ${aw}x${ah}"; return 1; }
}
await_screen "floating at 1200x800" floating 20
report "floating"

play_plan "$E2E_TMP/plan" "$board_x" "$board_y" keys
echo "solved with the keyboard alone"

MENU_REGION="300x200+$ax+$ay"
exit_by_keys "$PID"
echo "PASS: $name on sway: whole at every size (tiled, alone, floating), behind the welcome box too, solved by keys"
