#!/usr/bin/env bash
# No keyboard trap: however a menu or a dialog closes, the next key plays on
# the board. Under openbox with real X input, each way is followed by N,
# which must put the step labels on the board (and N again takes them off):
#   alt     Alt+F opens File, Esc closes it
#   click   a click on File opens it, Esc closes it
#   arrows  Alt+F, Right to the Help menu (the keys stay in the menus), Esc
#   dialog  the about box from the Help menu, closed with Esc
# Usage: menu_escape.sh PROGRAM
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
start_xvfb 24 1280x1024
start_openbox
launch "$program" "$title"
xdotool windowfocus --sync "$WIN"
await_focus "$WIN" || fail "the game's window never got the keyboard"
await_settled
screenshot "$E2E_TMP/plain.png"

# labels_toggle WAY: N changes the board, and a second N brings it back.
labels_toggle() {
  local changed
  await_settled
  send_keys n
  changed=0
  for _ in $(seq 1 25); do
    sleep 0.2
    screenshot "$E2E_TMP/shot.png"
    changed=$(compare -metric AE "$E2E_TMP/plain.png" "$E2E_TMP/shot.png" null: 2>&1 | awk '{printf "%d", $1}' || true)
    ((changed > 100)) && break
  done
  ((changed > 100)) || fail "$1: N after the close did nothing: the keys did not come back to the board"
  send_keys n
  await_settled
}

for way in alt click arrows dialog; do
  case $way in
  alt)
    send_keys alt+f
    await_menu 5 || fail "Alt+F opened no menu"
    send_keys Escape ;;
  click)
    xdotool mousemove --window "$WIN" 20 10 click 1
    await_menu 5 || fail "a click on File opened no menu"
    send_keys Escape ;;
  arrows)
    send_keys alt+f
    await_menu 5 || fail "Alt+F opened no menu"
    send_keys Right
    sleep 0.5
    menu_open || fail "Right from the File menu left the menus"
    send_keys Escape ;;
  dialog)
    send_keys alt+h
    await_menu 5 || fail "Alt+H opened no menu"
    send_keys a
    box=$(wait_window "^About $title\$" 10) || fail "no about box"
    xdotool windowfocus --sync "$box"
    send_keys Escape
    await_no_window "^About $title\$" 5 || fail "the about box stayed" ;;
  esac
  for _ in $(seq 1 20); do menu_open || break; sleep 0.1; done
  menu_open && fail "$way: the menu stayed open after Esc"
  labels_toggle "$way"
  echo "$way: the keys back on the board"
done
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -5 "$E2E_TMP/out.log")"
echo "PASS: $name: no keyboard trap after a menu or a dialog closes"
