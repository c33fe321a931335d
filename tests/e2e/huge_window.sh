#!/usr/bin/env bash
# A window resized far past the screen, to X11's largest size, straight
# through the X server (or through the window manager): the program stays
# within the screen, its peak memory stays that of a screen-sized window,
# and the board is still there to play.
# Usage: huge_window.sh PROGRAM openbox|none
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
wm=${2:-none}

start_xvfb 24
[[ "$wm" == openbox ]] && start_openbox
launch "$program" "$title"
peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$PID/status"; }
before=$(peak_kb)
xdotool windowsize "$WIN" 32767 32767
sleep 2
await_settled
after=$(peak_kb)
read -r width height < <(xwininfo -id "$WIN" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}')
echo "asked 32767x32767, window ${width}x${height}; peak memory $((before / 1024)) MB before, $((after / 1024)) MB after"
kill -0 "$PID" 2>/dev/null || fail "the program ended"
((width <= 1280 && height <= 1024)) || fail "the window grew past the screen: ${width}x${height}"
((after < before + 64 * 1024)) || fail "peak memory grew from $((before / 1024)) MB to $((after / 1024)) MB"
find_board "$E2E_TMP/shot.png"
echo "PASS: $name stays within the screen ($wm)"
