#!/usr/bin/env bash
# The program on Weston (its desktop shell with the panel), a native Wayland
# client that chose the platform by itself.
#   late_panel: the shell's panel comes up seconds after the program started
#     (the headless backend, the shell client held back): the board ends whole
#     at the layout for the client area the program has, behind the welcome
#     box, which stands centred over the frame.
#   dialogs: five starts on Weston nested in an X server (its x11 backend takes
#     the X server's keyboard, which the headless one cannot): in each the
#     welcome box, the About box and a message box stand centred over the frame
#     with a caption bar like the frame's, and File > Exit ends the program
#     with status 0 and nothing printed.
#   killed [RUNS]: on Weston nested in an X server, a choice made in the print
#     preview (two pages), then Weston killed: status 1, one line, the choice
#     saved, no temporary file of the profile left; RUNS times (3 unless
#     told). Before the first start a stray temporary file of a killed write
#     lies beside the profile, and one that another running program's write
#     holds: the stray is gone once the program is up, the held one stays.
#   colour_scheme: on Weston nested in an X server, where our caption bar is
#     drawn, with a stand-in desktop portal that answers as Debian 12's does
#     (stand_in_portal.py): a light start; the setting turned dark while the
#     program runs turns the caption bar, the menu bar, the File menu and the
#     About box dark, the board staying white; a start with the setting dark
#     is dark from the welcome box on; a portal that never answers delays
#     nothing and leaves the program light.
# Usage: weston.sh PROGRAM PLAN_GAME late_panel|dialogs|killed|colour_scheme [RUNS]
if [[ "${3:-}" == colour_scheme && -z "${E2E_IN_SESSION:-}" ]]; then
  # A session bus of its own, for the stand-in portal.
  exec env E2E_IN_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
mode=$3
socket="pravell-$$"
here=$(realpath "$(dirname "$0")")
screen_w=1366 screen_h=768 panel=32

cd "$E2E_TMP"
# start_weston BACKEND [weston.ini]
start_weston() {
  local config=()
  [[ -n "${2:-}" ]] && config=(--config="$2")
  weston "${config[@]}" --backend="$1" --use-pixman --width=$screen_w --height=$screen_h --socket="$socket" --debug \
    >"$E2E_TMP/weston.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 100); do
    [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
    sleep 0.1
  done
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston did not start: $(tail -3 "$E2E_TMP/weston.log")"
  WAYLAND_DISPLAY=$socket weston-debug proto -o "$E2E_TMP/proto.log" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
}

# run_program [NAME=VALUE ...]: the program as on a Wayland desktop: no X
# display, no platform chosen by hand; sets PID.
run_program() {
  (unset DISPLAY QT_QPA_PLATFORM; export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket; exec env "$@" "$program") \
    >"$E2E_TMP/out.log" 2>&1 &
  PID=$!
  E2E_PIDS+=($PID)
}

panel_up() {
  [[ -f "$1" ]] && (($(convert "$1" -crop ${screen_w}x${panel}+0+0 -unique-colors txt:- | wc -l) > 10)) ||
    { WHY="the strip stays plain"; return 1; }
}

# frame_geometry SHOT: the frame's top row (it ends at the bottom of the
# screen, the size Weston last configured it with) and the view's top row
# (the first white row below the menu bar).
frame_geometry() {
  local shot=$1 h
  h=$(grep -o 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$E2E_TMP/proto.log" | awk -F', ' '$2 > 0 {h = $2} END {print h + 0}')
  ((h > 0)) || { WHY="Weston gave the frame no size"; return 1; }
  frame_top=$((screen_h - h))
  read -r _ view_top < <(first_colour "$shot" 2 "$frame_top" 201 down 255,255,255) || { WHY="no view"; return 1; }
}

case "$mode" in
  late_panel)
    # The shell's client (panel and background) comes three seconds late.
    printf '#!/bin/sh\nsleep 3\nexec %s "$@"\n' /usr/lib/*/weston-desktop-shell >"$E2E_TMP/late-shell"
    chmod +x "$E2E_TMP/late-shell"
    printf '[shell]\nclient=%s\n' "$E2E_TMP/late-shell" >"$E2E_TMP/weston.ini"
    start_weston headless-backend.so "$E2E_TMP/weston.ini"
    screenshot() {
      rm -f wayland-screenshot-*.png
      WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1 || return 1
      mv wayland-screenshot-*.png "$1" 2>/dev/null
    }
    run_program
    sleep 1
    screenshot "$E2E_TMP/early.png" && panel_up "$E2E_TMP/early.png" && fail "the panel was up before the program"
    kill -0 "$PID" 2>/dev/null || fail "the program ended"
    await_screen "no desktop shell panel" panel_up 15
    board_whole_behind_box() {
      frame_geometry "$1" || return 1
      view_h=$((screen_h - view_top))
      board_at_layout "$1" 0 "$view_top" $screen_w "$view_h" && box_centred "$1" 0 "$frame_top" $screen_w $((screen_h - frame_top)) "$view_top"
    }
    await_screen "the board whole behind the welcome box once the panel is up" board_whole_behind_box 10
    caption_only "$E2E_TMP/shot.png"
    echo "frame from row $frame_top, view ${screen_w}x$view_h from row $view_top: unit $u, board $left,$top to $right,$bottom; welcome box $BOX"
    kill "$PID"
    wait_exit "$PID" 10 || fail "the program did not end on SIGTERM"
    [[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
    echo "PASS: $name on Weston with a late panel: the board whole at its final size, the welcome box centred"
    ;;
  dialogs)
    start_xvfb 24 "${screen_w}x${screen_h}"
    start_weston x11-backend.so
    await_screen "no desktop shell panel" panel_up 15
    box_up() { frame_geometry "$1" && box_centred "$1" 0 "$frame_top" $screen_w $((screen_h - frame_top)) "$view_top"; }
    box_gone() { ! box_up "$1" || { WHY="still up"; return 1; }; }
    # Weston's window has the X server's keyboard while the pointer is in it;
    # the pointer rests on the panel, where its picture is no part of a box.
    xdotool mousemove $((screen_w / 2)) 5
    for start in 1 2 3 4 5; do
      # No printing service: Ctrl+P brings a message box at once.
      run_program CUPS_SERVER="$E2E_TMP/no-cups-here.sock"
      MENU_REGION="300x200+0+$((screen_h - 736))"
      for box in welcome about message; do
        await_screen "start $start: the $box box centred over the frame" box_up 15
        caption_only "$E2E_TMP/shot.png"
        echo "start $start: $box box $BOX, centred over the frame from row $frame_top"
        case "$box" in
          welcome) xdotool key Return ;;
          about) xdotool key Escape ;;
          message) xdotool key Return ;;
        esac
        await_screen "start $start: the $box box went away" box_gone 10
        case "$box" in
          welcome) menu_keys h a ;;
          about) xdotool key ctrl+p ;;
        esac
      done
      exit_by_keys "$PID"
    done
    echo "PASS: $name on Weston: the welcome, About and message boxes centred over the frame in 5 of 5 starts"
    ;;
  killed)
    runs=${4:-3}
    start_xvfb 24 "${screen_w}x${screen_h}"
    profile="$XDG_CONFIG_HOME/pravell/$name.ini"
    plant_profile_temporaries "$(dirname "$profile")" "$name"
    box_up() { frame_geometry "$1" && box_centred "$1" 0 "$frame_top" $screen_w $((screen_h - frame_top)) "$view_top"; }
    for run in $(seq 1 "$runs"); do
      rm -f "$profile"
      start_weston x11-backend.so
      await_screen "run $run: no desktop shell panel" panel_up 15
      xdotool mousemove $((screen_w / 2)) 5
      # No printing service: the preview shows its stand-in page at once.
      run_program CUPS_SERVER="$E2E_TMP/no-cups-here.sock"
      await_screen "run $run: the welcome box" box_up 15
      ((run > 1)) || planted_temporaries_sorted "$(dirname "$profile")" "$name"
      xdotool key Return
      welcome_gone() { ! box_up "$1" || { WHY="still up"; return 1; }; }
      await_screen "run $run: the welcome box went away" welcome_gone 10
      MENU_REGION="300x200+0+$((screen_h - 736))"
      two_pages_in_preview
      pkill -KILL -f -- "--socket=$socket" || fail "no Weston to kill"
      ended_for_lost_compositor "$profile" "run $run"
    done
    planted_temporaries_sorted "$(dirname "$profile")" "$name"
    echo "PASS: $name on Weston killed $runs times: the choice saved each time, nothing left behind"
    ;;
  colour_scheme)
    start_xvfb 24 "${screen_w}x${screen_h}"
    start_weston x11-backend.so
    await_screen "no desktop shell panel" panel_up 15
    xdotool mousemove $((screen_w / 2)) 5
    MENU_REGION="300x200+0+$((screen_h - 736))"
    # grey SHOT WxH+X+Y: the region's mean grey, 0 (black) to 255 (white).
    grey() { convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:int(255*mean)]' info:; }
    # The caption bar (its left end, clear of the caption's text) and the
    # menu bar (right of its titles): both dark, or both light.
    bars() {
      frame_geometry "$1" || return 1
      caption=$(grey "$1" "60x6+4+$((frame_top + 2))") menubar=$(grey "$1" "300x4+600+$((view_top - 6))")
      white=$(pixel "$1" 3 $((view_top + 3)))
    }
    bars_light() {
      bars "$1" || return 1
      ((caption > 90 && menubar > 180)) || { WHY="caption bar $caption, menu bar $menubar"; return 1; }
    }
    bars_dark() {
      bars "$1" || return 1
      ((caption < 80 && menubar < 80)) || { WHY="caption bar $caption, menu bar $menubar"; return 1; }
    }
    # The box over the board: a dark face in the middle of the screen.
    box_dark() {
      local face
      face=$(grey "$1" "240x12+$((screen_w / 2 - 120))+$((screen_h / 2 + 30))")
      ((face < 80)) || { WHY="the middle of the screen reads $face"; return 1; }
    }
    start_portal() {
      /usr/bin/python3 "$here/stand_in_portal.py" "$@" >"$E2E_TMP/portal.log" 2>&1 &
      PORTAL=$!
      E2E_PIDS+=($PORTAL)
      local i
      for i in $(seq 1 50); do
        grep -q '^ready' "$E2E_TMP/portal.log" && return 0
        sleep 0.1
      done
      fail "the stand-in portal did not start: $(cat "$E2E_TMP/portal.log")"
    }
    stop_portal() { kill "$PORTAL" 2>/dev/null; wait "$PORTAL" 2>/dev/null || true; }

    # Light, then dark while it runs.
    start_portal light
    run_program CUPS_SERVER="$E2E_TMP/no-cups-here.sock"
    await_screen "a light start" bars_light 15
    keep_shot "$name-scheme-light"
    echo "light start: caption bar $caption, menu bar $menubar"
    grep -q 'answered Read color-scheme 0' "$E2E_TMP/portal.log" || fail "the program did not ask the portal"
    xdotool key Return
    sleep 1
    kill -USR1 "$PORTAL"
    await_screen "dark once the setting changed" bars_dark 10
    keep_shot "$name-scheme-dark"
    [[ "$white" == 255,255,255 ]] || fail "the view's corner turned $white"
    echo "turned dark: caption bar $caption, menu bar $menubar, the view's corner $white"
    screenshot "$E2E_TMP/menu-before.png"
    send_keys alt+f
    file_menu_dark() {
      local menu
      menu=$(grey "$1" "120x30+10+$((view_top + 10))")
      ((menu < 80)) || { WHY="the File menu reads $menu"; return 1; }
    }
    await_screen "a dark File menu" file_menu_dark 10
    keep_shot "$name-scheme-dark-menu"
    send_keys Escape
    sleep 0.5
    menu_keys h a
    await_screen "a dark About box" box_dark 10
    keep_shot "$name-scheme-dark-about"
    send_keys Escape
    sleep 0.5
    board_white() {
      bars_dark "$1" || return 1
      local inside
      inside=$(pixel "$1" $((screen_w / 4)) $((screen_h - 40)))
      [[ "$white" == 255,255,255 && "$inside" == 255,255,255 ]] ||
        { WHY="the view reads $white at its corner, $inside inside the board"; return 1; }
    }
    await_screen "the board white once the About box went" board_white 10
    echo "dark File menu and About box; the board white"
    exit_by_keys "$PID"
    stop_portal

    # Dark from the start.
    start_portal dark
    run_program CUPS_SERVER="$E2E_TMP/no-cups-here.sock"
    welcome_dark() { bars_dark "$1" && box_dark "$1"; }
    await_screen "a dark start" welcome_dark 15
    keep_shot "$name-scheme-dark-start"
    echo "dark start: caption bar $caption, menu bar $menubar, the welcome box dark"
    send_keys Return
    sleep 0.5
    exit_by_keys "$PID"
    stop_portal

    # A portal that takes the call and never answers.
    start_portal dark silent
    started=$SECONDS
    run_program CUPS_SERVER="$E2E_TMP/no-cups-here.sock"
    welcome_light() { bars_light "$1" && ! box_dark "$1" || { WHY="${WHY:-the box is dark}"; return 1; }; }
    await_screen "a start beside a silent portal" welcome_light 15
    ((SECONDS - started <= 8)) || fail "the welcome box took $((SECONDS - started)) s beside a silent portal"
    echo "silent portal: the welcome box within $((SECONDS - started)) s, light"
    send_keys Return
    sleep 0.5
    exit_by_keys "$PID"
    stop_portal
    echo "PASS: $name on Weston follows the portal's colour scheme: light, dark while running, dark from the start, and undelayed by a silent portal"
    ;;
  *) fail "usage: weston.sh PROGRAM PLAN_GAME late_panel|dialogs|killed|colour_scheme [RUNS]" ;;
esac
