#!/usr/bin/env bash
# A real game played with the keyboard alone under Xvfb, with or without a
# window manager: the arrows, Tab, Space and Return that xdotool types make
# the drops plan_game found, and the screen must show the same line colours
# after each drop, and at the end the solved star, as the mouse game does.
# Usage: keys.sh PROGRAM PLAN_GAME openbox|none
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
wm=${3:-none}

start_xvfb 24
[[ "$wm" == openbox ]] && start_openbox
launch_at "$stamp" "$program" "$title"
# The keyboard goes to the window that has the focus: give it to the game as
# a user's click on its title or a window manager would, without a click on
# the board.
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
await_focus "$WIN" || fail "the game's window never got the keyboard"

shot="$E2E_TMP/shot.png"
find_board "$shot"
left=$LEFT top=$TOP
echo "board at $left,$top"
# A fresh board shows no keyboard mark: its first line of plan says where the
# mark will be, and that pixel is the board's own before any key.
"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
read -r _ mx my < <(grep -m1 '^mark' "$E2E_TMP/plan")
screenshot "$shot"
[[ "$(pixel "$shot" $((left + mx)) $((top + my)))" != "0,0,0" ]] || fail "a fresh board shows the keyboard's mark"

play_plan "$E2E_TMP/plan" "$left" "$top" keys
# Once solved, the mark is gone: the solved star takes no keys.
screenshot "$shot"
[[ "$(pixel "$shot" $((left + mx)) $((top + my)))" != "0,0,0" ]] || fail "the solved board still shows the mark"
echo "PASS: $name solved with the keyboard alone ($wm)"
