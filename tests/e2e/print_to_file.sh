#!/usr/bin/env bash
# The print dialog's "Print to File (PDF)", chosen and typed with the keys:
#   fifo  a named pipe as the target: a warning at once, the dialog stays,
#         and the program goes on (nothing waits for a reader)
#   full  a file system with no room for the page (a 12 kB tmpfs, as root):
#         a message that says so, and no file, empty or cut short, left
#   file  an existing file as the target: the page replaces it whole
# Usage: print_to_file.sh PROGRAM CASE
source "$(dirname "$0")/lib.sh"
require_pdf_printer
program=$1
case_name=$2
name=$(basename "$program")
title="Pravell${name#pravell}"
start_xvfb 24

# print_to TARGET: Ctrl+P, Print to File, TARGET as the file, Print (Alt+P;
# Return could go to the file name's completion list instead).
print_to() {
  xdotool key ctrl+p
  DIALOG=$(wait_window "^Print\$" 20) || fail "Ctrl+P brought no print dialog"
  await_focus "$DIALOG" || fail "the print dialog never got the keyboard"
  # The printer's name (Alt+N), its last entry, then the file's name two fields on.
  xdotool key --delay 150 alt+n End Tab Tab ctrl+a
  xdotool type --delay 20 "$1"
  sleep 1
  xdotool key --delay 300 Tab alt+p
}

# dialog_box [SECONDS]: a box the print dialog put up over itself.
dialog_box() {
  local i w hex
  hex=$(printf '0x%x' "$DIALOG")
  for i in $(seq 1 $((${1:-5} * 10))); do
    for w in $(xdotool search --onlyvisible --name "^Print\$" 2>/dev/null || true); do
      [[ $w == "$DIALOG" ]] && continue
      xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q "# $hex\$" && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

target_dir=$E2E_TMP/out
mkdir -p "$target_dir"
case "$case_name" in
  fifo)
    mkfifo "$target_dir/page.pdf"
    launch "$program" "$title"
    print_to "$target_dir/page.pdf"
    warning=$(dialog_box 5) || fail "no warning about the pipe (the program may wait for a reader)"
    import -window "$warning" "$E2E_TMP/warning.png"
    await_focus "$warning" || fail "the warning never got the keyboard"
    xdotool key Return
    sleep 0.5
    xdotool search --onlyvisible --name "^Print\$" 2>/dev/null | grep -qx "$DIALOG" || fail "the print dialog closed"
    xdotool key Escape
    await_no_window "^Print\$" 5 || fail "Esc did not close the print dialog"
    [[ -p "$target_dir/page.pdf" ]] || fail "the pipe was replaced"
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    ;;
  full)
    [[ $(id -u) -eq 0 ]] || { echo "SKIP: a small file system needs root to mount"; exit 77; }
    mount -t tmpfs -o size=12k,mode=1777 tmpfs "$target_dir" 2>/dev/null ||
      { echo "SKIP: no tmpfs can be mounted here"; exit 77; }
    trap 'umount "$target_dir" 2>/dev/null; e2e_cleanup' EXIT
    launch "$program" "$title"
    print_to "$target_dir/page.pdf"
    box=$(message_box "$title" 20) || fail "no message about the full file system"
    sleep 0.5
    import -window "$box" "$E2E_TMP/box.png"
    convert "$E2E_TMP/box.png" -colorspace Gray -resize 300% "$E2E_TMP/box-big.png"
    said=$(tesseract "$E2E_TMP/box-big.png" - --psm 6 2>/dev/null | tr '\n' ' ')
    echo "the message reads: $said"
    grep -qi "could not be written" <<<"$said" || fail "the message does not say the page was not written"
    grep -qi "no space" <<<"$said" || fail "the message does not say why"
    xdotool mousemove --window "$box" 5 5 click 1 key Return
    left=$(ls -A "$target_dir")
    [[ -z "$left" ]] || fail "files left on the full file system: $left"
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    ;;
  file)
    echo "an old page" >"$target_dir/page.pdf"
    chmod 640 "$target_dir/page.pdf"
    launch "$program" "$title"
    print_to "$target_dir/page.pdf"
    # Qt asks before it overwrites a file: yes.
    question=$(dialog_box 5) || fail "Qt did not ask before it overwrote the file"
    await_focus "$question" || fail "Qt's question never got the keyboard"
    xdotool key alt+y
    for i in $(seq 1 50); do
      pdfinfo "$target_dir/page.pdf" >/dev/null 2>&1 && break
      sleep 0.2
    done
    pages=$(pdfinfo "$target_dir/page.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
    [[ "$pages" == 1 ]] || fail "the file holds no one-page PDF: $(head -c 40 "$target_dir/page.pdf")"
    mode=$(stat -c %a "$target_dir/page.pdf")
    [[ "$mode" == 640 ]] || fail "the file's permissions became $mode"
    [[ -z "$(find "$target_dir" -name '.page.pdf.*')" ]] || fail "a temporary file was left"
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    ;;
esac
echo "PASS: $name, print to file, case $case_name"
