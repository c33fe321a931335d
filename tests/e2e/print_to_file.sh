#!/usr/bin/env bash
# The print dialog's "Print to File (PDF)", chosen and typed with the keys:
#   fifo  a named pipe as the target: a warning at once, the dialog stays,
#         and the program goes on (nothing waits for a reader)
#   full  a file system with no room for the page (a 12 kB tmpfs, as root):
#         a message that says so, and no file, empty or cut short, left
#   file  an existing file as the target: the page replaces it whole
#   relative  a name without a folder, with a file of that name both in the
#         home folder and in the working folder: the question names the one
#         in the home folder, the page replaces it, and the other stays byte
#         for byte; a new name goes to the home folder without a question,
#         "~/" is the home folder, and no file is made in the working folder,
#         not even for a moment (inotify watches it)
#   typed [NAMES]  a soak of typed names (12 unless told; random letters,
#         digits and spaces): each page lands in the home folder under its
#         name, one in three into a folder that does not exist is refused
#         with a warning, and nothing else is made anywhere, for a moment or
#         for good
# Usage: print_to_file.sh PROGRAM CASE [NAMES]
source "$(dirname "$0")/lib.sh"
require_pdf_printer
e2e_program "$1"
case_name=$2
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

# Relative names are taken against the home folder: a home and a working
# folder of the test's own, watched for every file made in them.
home_dir=$E2E_TMP/homefolder
work_dir=$E2E_TMP/workfolder
in_folders() {
  mkdir -p "$home_dir" "$work_dir"
  inotifywait -m -r -q -e create -e moved_to --format '%w%f' "$home_dir" >"$E2E_TMP/home-events" 2>/dev/null &
  E2E_PIDS+=($!)
  inotifywait -m -r -q -e create -e moved_to --format '%w%f' "$work_dir" >"$E2E_TMP/work-events" 2>/dev/null &
  E2E_PIDS+=($!)
  sleep 0.5
  cd "$work_dir"
  HOME="$home_dir" launch "$program" "$title"
  cd - >/dev/null
}

# printed_pdf FILE: waits for FILE to hold a one-page PDF.
printed_pdf() {
  local i
  for i in $(seq 1 50); do
    [[ $(pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}') == 1 ]] && return 0
    sleep 0.2
  done
  fail "$1 holds no one-page PDF: $(head -c 40 "$1" 2>&1)"
}

# made_only_in FOLDER EVENTS NAME...: every file made in FOLDER (as its
# inotify watch saw) was one of the pages NAME... or a temporary file beside
# one of them; nothing was made in the working folder.
made_only() {
  local made name ok
  while IFS= read -r made; do
    ok=""
    for name in "$@"; do
      [[ "$made" == "$home_dir/$name" || "$made" == "$home_dir/.$name".?????? ]] && ok=1
    done
    [[ -n "$ok" ]] || fail "a file was made that the player never named: $made"
  done <"$E2E_TMP/home-events"
  [[ ! -s "$E2E_TMP/work-events" ]] || fail "files were made in the working folder: $(head -5 "$E2E_TMP/work-events")"
}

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
  relative)
    mkdir -p "$home_dir" "$work_dir"
    echo "notes kept at home" >"$home_dir/notes.txt"
    echo "notes in the working folder" >"$work_dir/notes.txt"
    cp "$work_dir/notes.txt" "$E2E_TMP/work-notes.txt"
    in_folders
    print_to notes.txt
    question=$(dialog_box 5) || fail "no question before the file was replaced"
    await_focus "$question" || fail "the question never got the keyboard"
    sleep 0.5
    import -window "$question" "$E2E_TMP/question.png"
    convert "$E2E_TMP/question.png" -colorspace Gray -resize 300% "$E2E_TMP/question-big.png"
    said=$(tesseract "$E2E_TMP/question-big.png" - --psm 6 2>/dev/null | tr '\n' ' ')
    echo "the question reads: $said"
    grep -q "homefolder/notes.txt" <<<"$said" || fail "the question does not name the file in the home folder"
    xdotool key alt+y
    printed_pdf "$home_dir/notes.txt"
    cmp -s "$work_dir/notes.txt" "$E2E_TMP/work-notes.txt" || fail "the file in the working folder changed"
    print_to fresh.pdf
    dialog_box 2 >/dev/null && fail "a question about a file that is not there"
    printed_pdf "$home_dir/fresh.pdf"
    print_to "~/tilde.pdf"
    printed_pdf "$home_dir/tilde.pdf"
    made_only notes.txt fresh.pdf tilde.pdf
    [[ $(ls -A "$work_dir") == notes.txt ]] || fail "the working folder holds more: $(ls -A "$work_dir")"
    cmp -s "$work_dir/notes.txt" "$E2E_TMP/work-notes.txt" || fail "the file in the working folder changed"
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    ;;
  typed)
    count=${3:-12}
    in_folders
    names=()
    RANDOM=$$
    for i in $(seq 1 "$count"); do
      # Letters, digits and spaces, a space at either end now and then.
      chars="abcdefghijklmnopqrstuvwxyz0123456789  "
      typed=""
      for _ in $(seq 1 $((1 + RANDOM % 6))); do typed+="${chars:RANDOM % ${#chars}:1}"; done
      typed="$i$typed"
      if ((i % 3 == 0)); then
        print_to "no such folder/$typed"
        warning=$(dialog_box 5) || fail "name $i: no warning about a folder that is not there"
        await_focus "$warning" || fail "name $i: the warning never got the keyboard"
        xdotool key Return
        await_focus "$DIALOG" || fail "name $i: the print dialog did not get the keyboard back"
        xdotool key Escape
        await_no_window "^Print\$" 5 || fail "name $i: Esc did not close the print dialog"
        echo "name $i \"no such folder/$typed\": refused"
      else
        print_to "$typed"
        dialog_box 1 >/dev/null && fail "name $i: a question about \"$typed\", which is not there"
        printed_pdf "$home_dir/$typed"
        names+=("$typed")
        echo "name $i \"$typed\": the page in the home folder"
      fi
    done
    made_only "${names[@]}"
    [[ -z "$(ls -A "$work_dir")" ]] || fail "the working folder holds: $(ls -A "$work_dir")"
    [[ $(ls -A "$home_dir" | wc -l) == ${#names[@]} ]] || fail "the home folder holds more than the pages: $(ls -A "$home_dir")"
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    ;;
esac
echo "PASS: $name, print to file, case $case_name"
