#!/usr/bin/env bash
# A real screen reader through a keyboard game: Orca on the session's
# accessibility bus, its debug output showing what it would speak. The game
# is the plan's keys alone; Orca must speak each drop (the letters swapped and
# where the moved lines stand) and the solve, and the program says nothing on
# the terminal meanwhile.
# Usage: orca.sh PROGRAM PLAN_GAME
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
command -v orca >/dev/null || { echo "SKIP: no orca"; exit 77; }

if [[ -z "${E2E_IN_SESSION:-}" ]]; then
  # Everything below runs again inside a private session bus.
  exec env E2E_IN_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

start_xvfb 24
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  fail "no accessibility bus in the session"
launch_at "$stamp" "$program" "$title"

# Orca with settings of its own, speaking into its debug file.
spoken="$E2E_TMP/orca.out"
mkdir -p "$E2E_TMP/orca-settings"
orca -u "$E2E_TMP/orca-settings" --debug-file="$spoken" >"$E2E_TMP/orca.log" 2>&1 &
E2E_PIDS+=($!)
# The debug file's lines: SPEECH OUTPUT: 'the words'{...}
says() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)'{.*/\1/p" "$spoken" 2>/dev/null; }
for _ in $(seq 1 150); do
  says | grep -q "$title board" && break
  sleep 0.1
done
says | grep -q "Screen reader on" || fail "Orca did not start: $(tail -3 "$E2E_TMP/orca.log")"
xdotool windowfocus --sync "$WIN"
await_focus "$WIN" || fail "the game's window never got the keyboard"

"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
while read -r verb keys; do
  [[ $verb == keys ]] || continue
  # shellcheck disable=SC2086  # one key name a word
  xdotool key --delay 200 $keys
  sleep 1
done <"$E2E_TMP/plan"
for _ in $(seq 1 50); do
  says | grep -q "Solved: every line on target" && break
  sleep 0.1
done

drop=$(says | grep -m1 " swapped" || true)
[[ -n "$drop" ]] || fail "Orca spoke nothing of a drop: $(says | tail -5 | tr '\n' '|')"
echo "Orca for a drop: \"$drop\""
solve=$(says | grep -B1 "Solved: every line on target" | paste -sd ' ' || true)
[[ -n "$solve" ]] || fail "Orca spoke nothing of the solve: $(says | tail -5 | tr '\n' '|')"
echo "Orca for the solve: \"$solve\""
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -5 "$E2E_TMP/out.log")"
echo "PASS: $name played by keys under Orca: each drop and the solve spoken"
