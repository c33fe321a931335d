#!/usr/bin/env bash
# A print queue that stops: while the queue is stopped the job waits in it and
# nothing is lost (the page comes out once the queue runs again); while the
# queue refuses jobs, the direct print says the page could not be printed and
# ends with a non-zero status. Needs root to stop and start the queue.
# Usage: queue_stopped.sh PROGRAM
source "$(dirname "$0")/lib.sh"
require_pdf_printer
[[ $(id -u) -eq 0 ]] || { echo "SKIP: stopping the queue needs root"; exit 77; }
e2e_program "$1"
trap 'cupsenable PDF 2>/dev/null; cupsaccept PDF 2>/dev/null; e2e_cleanup' EXIT
echo > "$E2E_TMP/notes.txt"
start_xvfb 24

# Stopped: the job is accepted and waits.
touch "$E2E_TMP/marker"
sleep 1
cupsdisable PDF
"$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 || fail "/p ended with status $? on a stopped queue"
lpstat -o PDF | grep -q . || fail "no job waits in the stopped queue"
cupsenable PDF
pdf=$(wait_new_pdf "$E2E_TMP/marker") || fail "the waiting job never came out"
rm -f "$pdf"

# Refusing: the job cannot be handed over; the program says so.
cupsreject PDF
"$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
if box=$(message_box "$title" 20); then
  xdotool mousemove --window "$box" 5 5 click 1 key Return
fi
wait_exit "$pid" 20 || fail "the program did not end"
cupsaccept PDF
[[ "$EXIT_STATUS" != 0 ]] || fail "status 0 although the queue refused the job"
echo "PASS: $name: a stopped queue keeps the job; a refusing queue is reported"
