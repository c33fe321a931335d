#!/usr/bin/env bash
# The board through a real accessibility client: a session bus with the
# AT-SPI registry, accessibility switched on as a screen reader does, and
# read_board.py (pyatspi) reading the board, matching it with a screenshot,
# swapping two letters with the keyboard and reading the changes.
# With LANGUAGE "de", the same in German: the program in a German locale,
# its words checked against the German catalogue.
# Usage: accessibility.sh PROGRAM PLAN_GAME [de]
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
if [[ -n "${3:-}" ]]; then
  locale -a 2>/dev/null | grep -qix de_de.utf8 || { echo "SKIP: no de_DE.UTF-8 locale"; exit 77; }
  unset LC_MESSAGES
  export LANG=de_DE.UTF-8
  export READ_BOARD_CATALOGUE=$(dirname "$program")/../locale/$3/LC_MESSAGES/pravell.mo
  [[ -f $READ_BOARD_CATALOGUE ]] || fail "no catalogue at $READ_BOARD_CATALOGUE"
fi
[[ -x /usr/bin/python3 ]] && /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
  { echo "SKIP: no pyatspi"; exit 77; }

if [[ -z "${E2E_IN_SESSION:-}" ]]; then
  # Everything below runs again inside a private session bus.
  exec env E2E_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

start_xvfb 24
# What a screen reader does when it starts: tell the desktop that
# accessibility is wanted. The bus launcher starts on this first call.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  fail "no accessibility bus in the session"
launch_at "$stamp" "$program" "$title"
xdotool windowfocus --sync "$WIN"
await_focus "$WIN" || fail "the game's window never got the keyboard"

shot="$E2E_TMP/shot.png"
find_board "$shot"
"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
/usr/bin/python3 "$(dirname "$0")/read_board.py" "$title" "$E2E_TMP/plan" "$LEFT" "$TOP" ||
  fail "the accessibility client's checks failed"
# A normal run says nothing on the terminal, with a listener or without.
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -5 "$E2E_TMP/out.log")"
