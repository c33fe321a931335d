#!/usr/bin/env bash
# Printing when CUPS or the queues let the program down. Each case must end
# in a message (never a dialog, never a wait of minutes) and, for the command
# line's /p and /pt, a non-zero status; nothing is reported as printed that
# did not reach the queue whole.
#   hung        the scheduler stopped (SIGSTOP): /p says so within seconds;
#               in a running game Ctrl+P says so while the window still
#               repaints, and the preview still shows a page
#   cut         the connection to CUPS cut in the middle of the page
#   stall       CUPS stops answering in the middle of the page: the Printing
#               box's Cancel (Esc) still works, and nothing prints
#   mute        CUPS takes the whole page and then stops answering: the
#               message says the page may still print (read from the screen),
#               the status is not 0, and the page does come out
#   stall_early CUPS stops answering Qt's own questions about the printer,
#               after it answered ours: a message within seconds
#   no_default  queues, but no usable default (LPDEST names a removed one)
#   unknown_pt  /pt with a printer CUPS does not have, the empty name
#               included (never the default printer in its place)
#   paper       the paper chosen in Print Setup is the paper of the job
#   signal      no temporary file is left in TMPDIR by a print, whether it
#               ends normally or by SIGTERM while CUPS keeps it waiting
#   killed      /p ended by SIGTERM while CUPS is still receiving the page:
#               the job goes with it, never left in the queue for minutes
#   slow        every answer of CUPS takes 4 s, under the 5 s any one may
#               take: /p prints, however many answers that makes
#   held [ROUNDS]  every answer of CUPS held 1.5 s, and the program ended the
#               moment CUPS lists the job it is making (its id not yet back):
#               by SIGTERM, SIGINT, SIGHUP, the X server killed, or the
#               Printing box's Cancel, for /p and for Ctrl+P in a game; no
#               job is left in the queue a few seconds later, in any run,
#               and no page out but where Cancel came after the whole page
#               went (then /p's status 0 says it printed; ROUNDS of the ten,
#               1 unless told)
#   dropped     a printer that takes the page and fails a second later (the
#               queue aborts the job): /p ends with status 1 and its message
#               says the page was sent and did not print, with the reason
#   slow_ppd    the printer's PPD file, which Qt fetches for a user who may
#               not read it where CUPS keeps it, never comes: a message, and
#               no empty temporary file of libcups left in TMPDIR
# Usage: cups_trouble.sh PROGRAM CASE
source "$(dirname "$0")/lib.sh"
require_pdf_printer
e2e_program "$1"
case_name=$2
echo >"$E2E_TMP/notes.txt"
start_xvfb 24

# box_text BOX: the message box's text, read off the screen.
box_text() {
  sleep 0.5
  import -window "$1" "$E2E_TMP/box.png"
  convert "$E2E_TMP/box.png" -colorspace Gray -resize 300% "$E2E_TMP/box-big.png"
  tesseract "$E2E_TMP/box-big.png" - --psm 6 2>/dev/null | tr '\n' ' '
}

# direct_print ARGS...: runs the program's command-line print, answers its
# message box, and sets EXIT_STATUS, TOOK (seconds to the message) and SAID
# (its text).
direct_print() {
  local started=$SECONDS box
  "${program[@]}" "$@" >"$E2E_TMP/out.log" 2>&1 &
  PID=$!
  E2E_PIDS+=($PID)
  box=$(message_box "$title") || fail "no message from $*"
  TOOK=$((SECONDS - started))
  SAID=$(box_text "$box")
  xdotool mousemove --window "$box" 5 5 click 1 key Return
  wait_exit "$PID" 20 || fail "the program did not end after the message"
}

# start_proxy LIMIT cut|stall: cut_proxy.py in front of the CUPS socket, at
# $E2E_TMP/cups.sock, failing a connection past LIMIT bytes towards CUPS.
start_proxy() {
  local args=("$E2E_TMP/cups.sock" /run/cups/cups.sock "$1")
  [[ -n "${2:-}" && "$2" != cut ]] && args+=("$2")
  /usr/bin/python3 "$(dirname "$0")/cut_proxy.py" "${args[@]}" >"$E2E_TMP/proxy.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 50); do
    if grep -qs ready "$E2E_TMP/proxy.log"; then
      chmod 666 "$E2E_TMP/cups.sock"  # for a program run as another user
      return 0
    fi
    sleep 0.1
  done
  fail "the proxy did not start"
}

no_new_pdf() {
  sleep 3
  [[ -z "$(find "$PDF_DIR" -name '*.pdf' -newer "$E2E_TMP/marker")" ]] || fail "a page came out: $1"
}

touch "$E2E_TMP/marker"
sleep 1
case "$case_name" in
  hung)
    [[ $(id -u) -eq 0 ]] || { echo "SKIP: stopping the scheduler needs root"; exit 77; }
    cupsd_pid=$(pidof cupsd) || fail "no cupsd runs"
    trap 'kill -CONT $cupsd_pid 2>/dev/null; e2e_cleanup' EXIT
    kill -STOP $cupsd_pid
    direct_print /p "$E2E_TMP/notes.txt"
    echo "/p with CUPS stopped: a message after $TOOK s, status $EXIT_STATUS: $SAID"
    ((TOOK <= 30)) || fail "the message took $TOOK s"
    # What libcups says when it has nothing to say is no reason.
    grep -qiE "success" <<<"$SAID" && fail "the message passes on libcups's empty reason"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 with CUPS stopped"

    launch "$program" "$title"
    started=$SECONDS
    xdotool key ctrl+p
    # While the program waits for CUPS its window still answers the window
    # system: a window that stops answering makes xdotool's sync calls hang.
    sleep 1
    timeout 5 xdotool getwindowgeometry --shell "$WIN" >/dev/null || fail "the window froze"
    box=$(message_box "$title") || fail "Ctrl+P with CUPS stopped brought no message"
    echo "Ctrl+P with CUPS stopped: a message after $((SECONDS - started)) s"
    xdotool mousemove --window "$box" 5 5 click 1 key Return
    await_no_window "^$title\$" 5 || fail "the message stayed"
    open_preview
    xdotool key Escape
    await_no_window "Print Preview\$" 10 || fail "Esc did not close the preview"
    kill -CONT $cupsd_pid
    exit_by_menu "$PID"
    [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
    ;;
  cut)
    start_proxy 8000 cut
    CUPS_SERVER="$E2E_TMP/cups.sock" direct_print /p "$E2E_TMP/notes.txt"
    grep -q "cut a connection" "$E2E_TMP/proxy.log" || fail "the proxy never cut the job: $(cat "$E2E_TMP/proxy.log")"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 although the page was cut off"
    no_new_pdf "from a job whose connection was cut"
    ;;
  stall)
    start_proxy 8000 stall
    CUPS_SERVER="$E2E_TMP/cups.sock" "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
    PID=$!
    E2E_PIDS+=($PID)
    box=$(wait_window "^$title\$" 20) || fail "no Printing box"
    xprop -id "$box" WM_WINDOW_ROLE | grep -q '"printing"' || fail "the window is not the Printing box"
    for i in $(seq 1 50); do grep -q stalled "$E2E_TMP/proxy.log" && break; sleep 0.1; done
    grep -q stalled "$E2E_TMP/proxy.log" || fail "the proxy never held the job up"
    # Esc on the box, as the keyboard sends it, until the program ends; a
    # message box instead would mean the job failed on its own first.
    for i in $(seq 1 40); do
      kill -0 "$PID" 2>/dev/null || break
      other=$(message_box "$title" 0 || true)
      [[ -z "$other" ]] || fail "a message came instead of the cancel"
      xdotool windowfocus --sync "$box" 2>/dev/null || true
      xdotool key Escape
      sleep 0.5
    done
    wait_exit "$PID" 20 || fail "Cancel did not end the stalled job"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 for a cancelled job"
    no_new_pdf "from a cancelled job"
    ;;
  mute)
    start_proxy 8000 mute
    CUPS_SERVER="$E2E_TMP/cups.sock" "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
    PID=$!
    E2E_PIDS+=($PID)
    # What the program and the proxy were doing, should no message come.
    box=$(message_box "$title" 60) || {
      state="still running"
      kill -0 "$PID" 2>/dev/null || { wait "$PID" 2>/dev/null; state="ended with status $?"; }
      fail "no message after CUPS went quiet (the program $state; the proxy: $(tail -5 "$E2E_TMP/proxy.log" | tr '\n' ' '))"
    }
    grep -q "muted CUPS" "$E2E_TMP/proxy.log" || fail "the proxy never muted CUPS: $(cat "$E2E_TMP/proxy.log")"
    said=$(box_text "$box")
    echo "the message reads: $said"
    grep -qi "may still print" <<<"$said" || fail "the message does not say that the page may still print"
    xdotool mousemove --window "$box" 5 5 click 1 key Return
    wait_exit "$PID" 20 || fail "the program did not end after the message"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 for a page CUPS never confirmed"
    ;;
  stall_early)
    start_proxy 2000 stall
    CUPS_SERVER="$E2E_TMP/cups.sock" direct_print /p "$E2E_TMP/notes.txt"
    echo "a message after $TOOK s"
    grep -q stalled "$E2E_TMP/proxy.log" || fail "the proxy never held a request up"
    ((TOOK <= 30)) || fail "the message took $TOOK s"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 although CUPS stopped answering"
    no_new_pdf "while CUPS stopped answering"
    ;;
  no_default)
    LPDEST=RemovedPrinter direct_print /p "$E2E_TMP/notes.txt"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 with no default printer"
    xdotool search --name "^Print\$" >/dev/null 2>&1 && fail "a print dialog opened"
    no_new_pdf "with no default printer"
    ;;
  unknown_pt)
    for printer in NoSuchPrinter ""; do
      direct_print /pt "$E2E_TMP/notes.txt" "$printer"
      [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 for the printer \"$printer\", which does not exist"
      no_new_pdf "for the printer \"$printer\", which does not exist"
    done
    ;;
  signal)
    [[ $(id -u) -eq 0 ]] || { echo "SKIP: stopping the scheduler needs root"; exit 77; }
    export TMPDIR="$E2E_TMP/tmp"
    mkdir -p "$TMPDIR"
    "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 || fail "/p failed: $(cat "$E2E_TMP/out.log")"
    [[ -z "$(ls -A "$TMPDIR")" ]] || fail "a print left files in TMPDIR: $(ls -A "$TMPDIR")"
    cupsd_pid=$(pidof cupsd) || fail "no cupsd runs"
    trap 'kill -CONT $cupsd_pid 2>/dev/null; e2e_cleanup' EXIT
    kill -STOP $cupsd_pid
    "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
    PID=$!
    E2E_PIDS+=($PID)
    sleep 2
    kill -TERM "$PID"
    wait_exit "$PID" 10 || fail "SIGTERM did not end the program"
    kill -CONT $cupsd_pid
    [[ -z "$(ls -A "$TMPDIR")" ]] || fail "a print ended by SIGTERM left files in TMPDIR: $(ls -A "$TMPDIR")"
    ;;
  killed)
    start_proxy 8000 stall
    CUPS_SERVER="$E2E_TMP/cups.sock" "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
    PID=$!
    E2E_PIDS+=($PID)
    for i in $(seq 1 100); do grep -q stalled "$E2E_TMP/proxy.log" && break; sleep 0.1; done
    grep -q stalled "$E2E_TMP/proxy.log" || fail "the proxy never held the page up"
    # The job CUPS made for the page, as the queue lists it (asked again on a
    # busy machine, where one listing can come up empty).
    for i in $(seq 1 50); do lpstat -o PDF 2>/dev/null | grep -q . && break; sleep 0.1; done
    lpstat -o PDF | grep -q . || fail "no job in the queue while the page was on its way: $(cat "$E2E_TMP/proxy.log")"
    kill -TERM "$PID"
    wait_exit "$PID" 10 || fail "SIGTERM did not end the program"
    for i in $(seq 1 50); do lpstat -o PDF | grep -q . || break; sleep 0.1; done
    left=$(lpstat -o PDF)
    [[ -z "$left" ]] || { cancel -a PDF; fail "the job was left in the queue: $left"; }
    ;;
  held)
    rounds=${3:-1}
    start_proxy 0 slow=1.5
    lpstat -o PDF | grep -q . && fail "jobs in the queue before the test: $(lpstat -o PDF)"
    trap 'cancel -a PDF 2>/dev/null; e2e_cleanup' EXIT
    runs=0
    for round in $(seq 1 "$rounds"); do
      for how in p ctrlp; do
        for ending in TERM INT HUP lost cancel; do
          what="round $round, $how, $ending"
          touch "$E2E_TMP/run-marker"
          # As a terminal's foreground program has it: SIGINT at its default.
          if [[ $how == p ]]; then
            CUPS_SERVER="$E2E_TMP/cups.sock" env --default-signal=INT "$program" /p "$E2E_TMP/notes.txt" \
              >"$E2E_TMP/out.log" 2>&1 &
            PID=$!
            E2E_PIDS+=($PID)
          else
            start_program "$title" env --default-signal=INT CUPS_SERVER="$E2E_TMP/cups.sock" "$program"
            xdotool key ctrl+p
            dialog=$(wait_window "^Print\$" 60) || fail "$what: Ctrl+P brought no print dialog"
            await_focus "$dialog" 30 || fail "$what: the print dialog never got the keyboard"
            xdotool key Return
          fi
          for i in $(seq 1 600); do
            lpstat -o PDF 2>/dev/null | grep -q . && break
            kill -0 "$PID" 2>/dev/null || fail "$what: the program ended before CUPS made a job"
            sleep 0.05
          done
          lpstat -o PDF | grep -q . || fail "$what: CUPS made no job"
          case $ending in
            lost) kill -9 "$XVFB_PID" ;;
            cancel)
              box=$(wait_window "^$title\$" 10) || fail "$what: no Printing box"
              # Esc on the box, as the keyboard sends it, until it goes (the
              # first key after the focus moves may be lost).
              for i in $(seq 1 20); do
                xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -qx "$box" || break
                [[ $(xdotool getwindowfocus 2>/dev/null) == "$box" ]] || xdotool windowfocus --sync "$box" 2>/dev/null || true
                xdotool key Escape
                sleep 0.3
              done
              ;;
            *) kill -"$ending" "$PID" ;;
          esac
          if [[ $ending == cancel && $how == p ]]; then
            wait_exit "$PID" 10 || fail "$what: the program had not ended 10 s later"
          elif [[ $ending == cancel ]]; then
            # The game goes on: the box goes, and the program ends at File > Exit.
            await_no_window "^$title\$" 10 || fail "$what: Cancel did not end the job"
            exit_by_menu "$PID"
          else
            wait_exit "$PID" 10 || fail "$what: the program had not ended 10 s later"
          fi
          for i in $(seq 1 50); do lpstat -o PDF | grep -q . || break; sleep 0.1; done
          left=$(lpstat -o PDF)
          [[ -z "$left" ]] || { cancel -a PDF; fail "$what: the job was left in the queue: $left"; }
          page_out=$(find "$PDF_DIR" -name '*.pdf' -newer "$E2E_TMP/run-marker")
          if [[ $ending == cancel ]]; then
            # Esc may come only after the whole page went, and a key can be
            # lost as the box takes the keyboard: too late to stop the page,
            # the program must say that it printed. /p's status says which.
            [[ $how == ctrlp || ( -n "$page_out" && $EXIT_STATUS == 0 ) || ( -z "$page_out" && $EXIT_STATUS != 0 ) ]] ||
              fail "$what: status $EXIT_STATUS, and ${page_out:-no page} came out"
            [[ -z "$page_out" ]] || echo "$what: Cancel came after the page had gone, and it printed"
          else
            [[ -z "$page_out" ]] || fail "$what: the page came out"
          fi
          runs=$((runs + 1))
          echo "$what: status $EXIT_STATUS, no job left"
          [[ $ending != lost ]] || start_xvfb 24
        done
      done
    done
    echo "$runs runs, no job left in any"
    ;;
  dropped)
    [[ $(id -u) -eq 0 ]] || { echo "SKIP: adding a printer needs root"; exit 77; }
    backend=/usr/lib/cups/backend/pravell-fails
    queue=PravellFails$$
    trap 'lpadmin -x $queue 2>/dev/null; rm -f $backend; e2e_cleanup' EXIT
    printf '%s\n' '#!/bin/sh' '# Takes the page, and gives up a second later.' \
      '[ $# -eq 0 ] && { echo "direct pravell-fails \"Unknown\" \"A printer that fails\""; exit 0; }' \
      'cat ${6:-} >/dev/null' 'sleep 1' 'echo "ERROR: the paper tray is jammed" >&2' 'exit 1' >"$backend"
    chmod 755 "$backend"
    lpadmin -p "$queue" -v pravell-fails:/ -E -m raw -o printer-error-policy=abort-job 2>/dev/null
    direct_print /pt "$E2E_TMP/notes.txt" "$queue"
    echo "/pt to a printer that drops the page: status $EXIT_STATUS: $SAID"
    [[ "$EXIT_STATUS" == 1 ]] || fail "status $EXIT_STATUS for a page that did not print"
    grep -qi "was sent to the printer" <<<"$SAID" || fail "the message does not say the page was sent"
    grep -qi "did not print" <<<"$SAID" || fail "the message does not say the page did not print"
    grep -qi "paper tray is jammed" <<<"$SAID" || fail "the message does not give the printer's reason"
    grep -qi "could not start" <<<"$SAID" && fail "the message says the job could not start"
    ;;
  slow)
    start_proxy 0 slow=4
    export TMPDIR="$E2E_TMP/tmp"
    mkdir -p "$TMPDIR"
    started=$SECONDS
    CUPS_SERVER="$E2E_TMP/cups.sock" "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 &
    PID=$!
    E2E_PIDS+=($PID)
    wait_exit "$PID" 90 || fail "/p had not ended after 90 s: $(message_box "$title" 0 >/dev/null && echo "a message is up")"
    echo "/p with every answer held 4 s: status $EXIT_STATUS after $((SECONDS - started)) s," \
      "$(grep -c holding "$E2E_TMP/proxy.log") answers held"
    [[ "$EXIT_STATUS" == 0 ]] || fail "status $EXIT_STATUS from a CUPS that answered every time"
    wait_new_pdf "$E2E_TMP/marker" 30 >/dev/null || fail "no page came out"
    [[ -z "$(ls -A "$TMPDIR")" ]] || fail "a print left files in TMPDIR: $(ls -A "$TMPDIR")"
    ;;
  slow_ppd)
    # As root, libcups reads the PPD file where CUPS keeps it and fetches
    # nothing: the program runs as a user who may not.
    run_as=()
    if [[ $(id -u) -eq 0 ]]; then
      mkdir -p "$E2E_TMP/bin"
      cp "$program" "$(dirname "$program")/pravell-printing.so" "$E2E_TMP/bin/"
      program="$E2E_TMP/bin/$name"
      chmod 755 "$E2E_TMP" "$E2E_TMP/bin"
      chmod 644 "$E2E_TMP/notes.txt"
      run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$E2E_TMP/home")
      mkdir -m 777 "$E2E_TMP/home"
    fi
    start_proxy 0 slowget=30
    export TMPDIR="$E2E_TMP/tmp"
    mkdir -m 777 -p "$TMPDIR"
    program=("${run_as[@]}" "$program")
    CUPS_SERVER="$E2E_TMP/cups.sock" direct_print /p "$E2E_TMP/notes.txt"
    grep -q holding "$E2E_TMP/proxy.log" || fail "the proxy held no PPD file: $(cat "$E2E_TMP/proxy.log")"
    echo "/p with the PPD file held: a message after $TOOK s, status $EXIT_STATUS"
    [[ "$EXIT_STATUS" != 0 ]] || fail "status 0 although the printer could not be set up"
    left=$(find "$TMPDIR" -maxdepth 1 -type f)
    [[ -z "$left" ]] || fail "the print left files in TMPDIR: $left"
    ;;
  paper)
    launch "$program" "$title"
    choose_from_menu 20 r
    setup=$(wait_window "^Print Setup\$" 20) || fail "no Print Setup dialog"
    await_focus "$setup" || fail "Print Setup never got the keyboard"
    # Paper size: Ledger (11 x 17 in), found by typing its name; then OK.
    xdotool key alt+s
    xdotool type --delay 50 "Ledger"
    xdotool key Return
    await_no_window "^Print Setup\$" 5 || xdotool key Return
    await_no_window "^Print Setup\$" 5 || fail "Print Setup stayed open"
    xdotool key ctrl+p
    dialog=$(wait_window "^Print\$" 20) || fail "Ctrl+P brought no print dialog"
    await_focus "$dialog" || fail "the print dialog never got the keyboard"
    xdotool key Return
    pdf=$(wait_new_pdf "$E2E_TMP/marker") || fail "no PDF came out of the queue"
    size=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $3 "x" $5}')
    echo "the printed page: $size pt"
    [[ "$size" == 792x1224 || "$size" == 1224x792 ]] || fail "the page is $size pt, not Ledger (792 x 1224)"
    rm -f "$pdf"
    ;;
  orientation)
    # Print Setup says portrait; the print dialog's Properties say landscape
    # for one job: that job is landscape, the next (the dialog left alone)
    # portrait again.
    launch "$program" "$title"
    choose_from_menu 20 r
    setup=$(wait_window "^Print Setup\$" 20) || fail "no Print Setup dialog"
    await_focus "$setup" || fail "Print Setup never got the keyboard"
    xdotool key alt+o Return
    await_no_window "^Print Setup\$" 5 || fail "Print Setup stayed open"
    # The queue prints on upright A4 and turns a landscape page onto it, so
    # the page's way round shows in its lines of text: across the sheet for
    # portrait, along it for landscape.
    printed_page() {
      local across along
      pdf=$(wait_new_pdf "$E2E_TMP/marker") || fail "no PDF came out of the queue"
      pdftoppm -r 50 -png -singlefile "$pdf" "$E2E_TMP/page" 2>/dev/null
      convert "$E2E_TMP/page.png" -rotate 90 "$E2E_TMP/page-turned.png"
      across=$(text_bands "$E2E_TMP/page.png") along=$(text_bands "$E2E_TMP/page-turned.png")
      ((across > along)) && echo "portrait $across lines across" || echo "landscape $along lines along"
      rm -f "$pdf"
    }
    touch "$E2E_TMP/marker"
    xdotool key ctrl+p
    dialog=$(wait_window "^Print\$" 20) || fail "Ctrl+P brought no print dialog"
    await_focus "$dialog" || fail "the print dialog never got the keyboard"
    xdotool key alt+r
    properties=$(wait_window "^Printer Properties\$" 20) || fail "no printer properties"
    await_focus "$properties" || fail "the printer properties never got the keyboard"
    # The Page tab: the units, the page size, then the orientation; Down
    # turns Portrait to Landscape; Return is OK, and Print.
    xdotool key --delay 100 Tab Tab Tab Down Return
    await_no_window "^Printer Properties\$" 5 || fail "the printer properties stayed open"
    await_focus "$dialog" || fail "the print dialog did not get the keyboard back"
    xdotool key Return
    read -r first first_lines < <(printed_page)
    echo "with landscape in the print dialog: $first ($first_lines)"
    [[ "$first" == landscape ]] || fail "the print dialog's landscape gave a $first page"
    sleep 1
    touch "$E2E_TMP/marker"
    xdotool key ctrl+p
    dialog=$(wait_window "^Print\$" 20) || fail "Ctrl+P brought no print dialog"
    await_focus "$dialog" || fail "the print dialog never got the keyboard"
    xdotool key Return
    read -r second second_lines < <(printed_page)
    echo "the next job, the dialog left alone: $second ($second_lines)"
    [[ "$second" == portrait ]] || fail "the next job was $second, not Print Setup's portrait"
    ;;
esac
echo "PASS: $name, printing case $case_name"
