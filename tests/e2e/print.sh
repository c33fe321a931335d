#!/usr/bin/env bash
# The direct print from the command line: "PROGRAM /p FILE" prints one page on
# the default printer (a cups-pdf queue) without a dialog and ends with status
# 0; the page holds the heading and the 25 lines of the instructions, as text
# (not a picture of text), in a small file.
# Usage: print.sh PROGRAM
source "$(dirname "$0")/lib.sh"
require_pdf_printer
e2e_program "$1"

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
# Text, not a photograph: every instruction line is in the PDF's text, the
# typo of line 4 included; no image bigger than a few pixels; a small file.
pdftotext -layout "$pdf" "$E2E_TMP/page.txt" 2>/dev/null
grep -q "along the top of your sreen is a color guide" "$E2E_TMP/page.txt" || fail "line 4 is not text in the PDF"
lines=$(grep -c '[A-Za-z]' "$E2E_TMP/page.txt" || true)
[[ "$lines" -ge 26 ]] || fail "only $lines lines of text in the PDF, expected the heading and 25"
big=$(pdfimages -list "$pdf" 2>/dev/null | awk 'NR > 2 && ($4 > 8 || $5 > 8)' | wc -l)
[[ "$big" == 0 ]] || fail "the PDF holds $big images: $(pdfimages -list "$pdf" 2>/dev/null | sed -n 3p)"
size=$(stat -c %s "$pdf")
echo "PDF: $size bytes, $lines lines of text"
((size < 100000)) || fail "the PDF has $size bytes"
rm -f "$pdf"
echo "PASS: $name /p prints the instruction page as text"
