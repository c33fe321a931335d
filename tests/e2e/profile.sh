#!/usr/bin/env bash
# The profile and the display as an unlucky desktop treats them. Each case
# first chooses two pages in the print preview, a choice the profile keeps.
#   lost_display  the X server dies under the running program: status 1, one
#                 line on standard error, the choice saved in the profile
#   link          the profile is a link to the user's notes: at exit the link
#                 becomes the profile and the notes are as they were
#   fifo          the profile is a named pipe: the program starts at once with
#                 its defaults, says so in one line, and never writes the pipe
#   lost_wayland  the Wayland compositor dies under the program: status 1 and
#                 one line (Weston's headless backend takes no input, so no
#                 choice is made first)
#   fifo_full_stderr  the profile is a named pipe and standard error a pipe
#                 that is full and never read: the program starts anyway
#                 (its word about the profile cannot be said, and is not waited on)
#   signals       SIGTERM, SIGHUP and SIGINT (started with it at its default,
#                 as a terminal's foreground program is): each ends the program
#                 with the signal's status, the choice saved first
#   unreadable    a profile too large to be one (70 kB): left whole, and said so
#   modes         a 0600 profile stays 0600; a link to a 0600 file becomes a
#                 0600 profile; a read-only profile is left as it is
#   stale_temp    temporary files of profile writes that were killed (one
#                 minutes old, one made a moment ago) are gone once the next
#                 start is up, before any save; one that a write running now
#                 holds its lock on (another program's, as flock stands in
#                 for) stays, through the start and the save
#   bom           a profile an editor saved with a byte-order mark and its
#                 names in other letter case: the entry is found and set, and
#                 no second [Settings] appended
#   no_home       no HOME and an account the system does not know: the
#                 choice cannot be kept, and the program says so
# Usage: profile.sh PROGRAM lost_display|link|fifo|lost_wayland|fifo_full_stderr|signals|
#                           unreadable|modes|stale_temp|bom|no_home
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
case_name=$2
profile="$XDG_CONFIG_HOME/pravell/$name.ini"
mkdir -p "$(dirname "$profile")"

case "$case_name" in
  link)
    printf 'my notes\nline two\n' >"$E2E_TMP/notes.txt"
    ln -s "$E2E_TMP/notes.txt" "$profile"
    ;;
  fifo | fifo_full_stderr) mkfifo "$profile" ;;
esac

if [[ "$case_name" == signals ]]; then
  start_xvfb 24
  for signal in TERM HUP INT; do
    rm -f "$profile"
    start_program "$title" env --default-signal=INT "$program"
    open_preview
    xdotool key alt+t
    sleep 0.5
    xdotool key Escape
    await_no_window "Print Preview\$" 10 || fail "Esc did not close the preview"
    kill -"$signal" "$PID"
    wait_exit "$PID" 10 || fail "SIG$signal did not end the program"
    [[ "$EXIT_STATUS" == $((128 + $(kill -l "$signal"))) ]] || fail "status $EXIT_STATUS after SIG$signal"
    grep -qx "PreviewPages=2" "$profile" 2>/dev/null || fail "SIG$signal ended the program without saving the choice"
    echo "SIG$signal: status $EXIT_STATUS, the choice saved"
  done
  echo "PASS: $name saves its choice when a signal ends it"
  exit 0
fi

# two_pages_and_exit COMMAND...: starts the program, chooses two pages in the
# print preview, and ends it with File > Exit (status 0).
two_pages_and_exit() {
  start_program "$title" "$@"
  two_pages_then_exit
}
# two_pages_then_exit: the same in the program already started.
two_pages_then_exit() {
  open_preview
  xdotool key alt+t
  sleep 0.5
  xdotool key Escape
  await_no_window "Print Preview\$" 10 || fail "Esc did not close the preview"
  exit_by_menu "$PID"
  [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
}

case "$case_name" in
  unreadable)
    start_xvfb 24
    { echo "[Settings]"; echo "PreviewPages=1"; for i in $(seq 1 3500); do echo "Note$i=kept as it is"; done; } >"$profile"
    cp "$profile" "$E2E_TMP/before.ini"
    two_pages_and_exit "$program"
    cmp -s "$profile" "$E2E_TMP/before.ini" || fail "the profile was rewritten: $(head -c 200 "$profile")"
    grep -q "too large for a profile" "$E2E_TMP/out.log" || fail "no word about the profile: $(head -3 "$E2E_TMP/out.log")"
    echo "said: $(cat "$E2E_TMP/out.log")"
    ;;
  modes)
    start_xvfb 24
    printf '[Settings]\nPreviewPages=1\n' >"$profile"
    chmod 600 "$profile"
    two_pages_and_exit "$program"
    grep -qx "PreviewPages=2" "$profile" || fail "the 0600 profile does not keep the choice"
    [[ $(stat -c %a "$profile") == 600 ]] || fail "a 0600 profile became $(stat -c %a "$profile")"
    rm -f "$profile"
    printf '[Settings]\nPreviewPages=1\nsecret=1\n' >"$E2E_TMP/private.ini"
    chmod 600 "$E2E_TMP/private.ini"
    ln -s "$E2E_TMP/private.ini" "$profile"
    two_pages_and_exit "$program"
    [[ -f "$profile" && ! -L "$profile" ]] || fail "the link was not replaced by a profile of its own"
    [[ $(stat -c %a "$profile") == 600 ]] || fail "the text of a 0600 file went into a $(stat -c %a "$profile") profile"
    rm -f "$profile"
    printf '[Settings]\nPreviewPages=1\n' >"$profile"
    chmod 444 "$profile"
    two_pages_and_exit "$program"
    grep -qx "PreviewPages=1" "$profile" || fail "the read-only profile was rewritten"
    [[ $(stat -c %a "$profile") == 444 ]] || fail "the read-only profile became $(stat -c %a "$profile")"
    grep -q "read-only; left as it is" "$E2E_TMP/out.log" || fail "no word about the read-only profile"
    ;;
  stale_temp)
    start_xvfb 24
    folder=$(dirname "$profile")
    plant_profile_temporaries "$folder" "$name"
    touch -d '-5 minutes' "$folder/.$name.ini.Ab12Cd"
    touch "$folder/.$name.ini.Fr56Ij"
    start_program "$title" "$program"
    planted_temporaries_sorted "$folder" "$name"
    [[ ! -e "$folder/.$name.ini.Fr56Ij" ]] || fail "a fresh temporary file that no write holds is still there"
    two_pages_then_exit
    grep -qx "PreviewPages=2" "$profile" || fail "the profile does not keep the choice"
    planted_temporaries_sorted "$folder" "$name"
    ;;
  bom)
    start_xvfb 24
    printf '\xef\xbb\xbf[settings]\r\npreviewpages = 1\r\n' >"$profile"
    two_pages_and_exit "$program"
    [[ $(grep -ci '^\(.\{3\}\)\?\[settings\]' "$profile") == 1 ]] || fail "a second [Settings] was appended: $(cat -A "$profile")"
    [[ $(grep -ci 'previewpages' "$profile") == 1 ]] || fail "the entry is there twice: $(cat -A "$profile")"
    grep -q "PreviewPages=2" "$profile" || fail "the choice was not kept: $(cat -A "$profile")"
    ;;
  no_home)
    [[ $(id -u) -eq 0 ]] || { echo "SKIP: running as an account the system does not know needs root"; exit 77; }
    start_xvfb 24
    mkdir -p "$E2E_TMP/bin"
    cp "$program" "$(dirname "$program")/pravell-printing.so" "$E2E_TMP/bin/"
    chmod 755 "$E2E_TMP" "$E2E_TMP/bin"
    two_pages_and_exit setpriv --reuid=54321 --regid=54321 --clear-groups \
      env -u HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR "$E2E_TMP/bin/$name"
    grep -q "no home folder" "$E2E_TMP/out.log" || fail "nothing said of the choice not kept: $(head -3 "$E2E_TMP/out.log")"
    echo "said: $(cat "$E2E_TMP/out.log")"
    ;;
esac
case "$case_name" in
  unreadable | modes | stale_temp | bom | no_home)
    echo "PASS: $name, profile case $case_name"
    exit 0
    ;;
esac

if [[ "$case_name" == fifo_full_stderr ]]; then
  start_xvfb 24
  mkfifo "$E2E_TMP/stderr"
  exec {err}<>"$E2E_TMP/stderr"
  # Filled to the brim, whatever the pipe's size: the writer blocks once it is.
  timeout 2 cat /dev/zero >&"$err" || true
  "$program" >/dev/null 2>&"$err" &
  PID=$!
  E2E_PIDS+=($PID)
  wait_window " - $title\$" 15 >/dev/null || fail "no window: the start waits on a standard error nobody reads"
  echo "PASS: $name starts with its standard error full"
  exit 0
fi

if [[ "$case_name" == lost_wayland ]]; then
  socket="pravell-$$"
  (cd "$E2E_TMP" && exec weston --backend=headless-backend.so --use-pixman --width=1366 --height=768 \
    --socket="$socket" >"$E2E_TMP/weston.log" 2>&1) &
  weston_pid=$!
  E2E_PIDS+=($weston_pid)
  for _ in $(seq 1 100); do
    [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
    sleep 0.1
  done
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston did not start"
  unset QT_QPA_PLATFORM DISPLAY
  WAYLAND_DISPLAY=$socket "$program" >"$E2E_TMP/out.log" 2>&1 &
  PID=$!
  E2E_PIDS+=($PID)
  sleep 4
  kill -0 "$PID" 2>/dev/null || fail "the program did not start: $(cat "$E2E_TMP/out.log")"
  kill -9 "$weston_pid"
  wait_exit "$PID" 20 || fail "the program did not end when its compositor went away"
  [[ "$EXIT_STATUS" == 1 ]] || fail "status $EXIT_STATUS after the compositor went away, not 1"
  [[ $(wc -l <"$E2E_TMP/out.log") == 1 ]] && grep -q "connection to the display was lost" "$E2E_TMP/out.log" ||
    fail "expected one line about the lost display, got: $(head -5 "$E2E_TMP/out.log")"
  echo "said: $(cat "$E2E_TMP/out.log")"
  echo "PASS: $name, profile case $case_name"
  exit 0
fi

start_xvfb 24
started=$SECONDS
launch "$program" "$title"
echo "window and welcome box in $((SECONDS - started)) s"
open_preview
xdotool key alt+t
sleep 0.5
xdotool key Escape
await_no_window "Print Preview\$" 10 || fail "Esc did not close the preview"

case "$case_name" in
  lost_display)
    kill -9 "$XVFB_PID"
    wait_exit "$PID" 20 || fail "the program did not end when its display went away"
    [[ "$EXIT_STATUS" == 1 ]] || fail "status $EXIT_STATUS after the display went away, not 1"
    lines=$(wc -l <"$E2E_TMP/out.log")
    [[ "$lines" == 1 ]] && grep -q "connection to the display was lost" "$E2E_TMP/out.log" ||
      fail "expected one line about the lost display, got: $(head -5 "$E2E_TMP/out.log")"
    grep -qx "PreviewPages=2" "$profile" || fail "the profile was not saved: $(cat "$profile" 2>&1)"
    echo "said: $(cat "$E2E_TMP/out.log")"
    ;;
  link)
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    [[ -f "$profile" && ! -L "$profile" ]] || fail "the link was not replaced by a profile of its own"
    grep -qx "PreviewPages=2" "$profile" || fail "the profile does not keep the choice"
    [[ "$(cat "$E2E_TMP/notes.txt")" == $'my notes\nline two' ]] || fail "the notes were changed"
    [[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -3 "$E2E_TMP/out.log")"
    ;;
  fifo)
    ((SECONDS - started < 15)) || fail "the start took $((SECONDS - started)) s"
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    [[ -p "$profile" ]] || fail "the pipe was replaced or removed"
    grep -q "not a regular file; the defaults are used" "$E2E_TMP/out.log" ||
      fail "no word about the profile: $(head -3 "$E2E_TMP/out.log")"
    echo "said: $(cat "$E2E_TMP/out.log")"
    ;;
esac
echo "PASS: $name, profile case $case_name"
