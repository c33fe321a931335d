#!/usr/bin/env bash
# The direct print from the command line: "PROGRAM /p FILE" prints one page on
# the default printer (a cups-pdf queue) without a dialog and ends with status
# 0; the page holds the heading and the 25 lines of the instructions.
# Usage: print.sh PROGRAM
source "$(dirname "$0")/lib.sh"
require_pdf_printer
program=$1
name=$(basename "$program")

touch "$E2E_TMP/marker"
sleep 1
echo > "$E2E_TMP/notes.txt"
QT_QPA_PLATFORM=offscreen "$program" /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 || fail "/p ended with status $?"
pdf=$(wait_new_pdf "$E2E_TMP/marker") || fail "no PDF came out of the queue"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ "$pages" == 1 ]] || fail "$pages pages printed"
pdftoppm -r 60 -png "$pdf" "$E2E_TMP/page"
bands=$(text_bands "$E2E_TMP/page-1.png")
echo "text lines on the page: $bands"
[[ "$bands" -ge 26 && "$bands" -le 30 ]] || fail "expected the heading and 25 lines, found $bands bands of text"
rm -f "$pdf"
echo "PASS: $name /p prints the instruction page"
