#!/usr/bin/env bash
# A real game under Xvfb with real input: the program runs with its clock
# stopped at a fixed time (libfaketime), so its deal is known however slowly
# it starts; plan_game says which drops solve it.
# Each drop must recolour the lines as planned, a held press on a line shows
# the marker arrow until the release, and the last drop shows the solved star.
# With "print" after them, the solved board is then printed with Ctrl+P and the
# print dialog's default answer, and the printed page must show the red star.
# With E2E_EXIT=1 the session then opens and closes the print preview and ends
# with File > Exit, which must give status 0 (a sanitizer build fails it on a
# leak or an error).
# Usage: play.sh PROGRAM PLAN_GAME [print]
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
print=${3:-}
[[ "$print" == print ]] && require_pdf_printer

start_xvfb 24
launch_at "$stamp" "$program" "$title"

shot="$E2E_TMP/shot.png"
find_board "$shot"
left=$LEFT top=$TOP
echo "board at $left,$top"

"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
play_plan "$E2E_TMP/plan" "$left" "$top"

if [[ "$print" == print ]]; then
  touch "$E2E_TMP/marker"
  xdotool mousemove $((left + 5)) $((top + 5)) click 1 key ctrl+p
  dialog=$(wait_window "^Print\$" 15) || fail "Ctrl+P brought no print dialog"
  # Return goes to the dialog once it has the keyboard.
  await_focus "$dialog" || fail "the print dialog never got the keyboard"
  xdotool key Return
  pdf=$(wait_new_pdf "$E2E_TMP/marker") || fail "no PDF came out of the queue"
  pdftoppm -r 40 -png "$pdf" "$E2E_TMP/printed"
  # Strong reds, with room for the colour conversion along the way.
  red=$(convert "$E2E_TMP/printed-1.png" -fx "(r > 0.8 && g < 0.3 && b < 0.3) ? 1 : 0" -format "%[fx:int(mean*w*h)]" info:)
  echo "red pixels on the printed page: $red"
  [[ "$red" -gt 100 ]] || fail "the printed page shows no red star"
  # Vectors and a region, no photograph: no JPEG in the file, and rendered at
  # 600 dpi the page holds only its own colours.
  jpegs=$(pdfimages -list "$pdf" 2>/dev/null | awk 'NR > 2 && $9 == "jpeg"' | wc -l)
  [[ "$jpegs" == 0 ]] || fail "the picture page holds $jpegs JPEG images"
  colours=$(pdf_row_colours "$pdf")
  echo "colours on the page at 600 dpi: $colours"
  ((colours <= 42)) || fail "$colours colours at 600 dpi: a photograph, not vectors"
  # The board is 79 page units wide, the unit taken from the printable area
  # the printer reports: the whole sheet on the PDF queue. On A4 upright at
  # the queue's 1200 dpi that is unit 125 (Qt's default margins of 10 points
  # would make it 121): a frame 79 x 125 / 1200 inches wide, 592.5 points.
  read -r paper_w paper_h < <(pdfinfo "$pdf" | awk '/^Page size:/ {printf "%d %d\n", $3 + 0.5, $5 + 0.5}')
  if [[ "$paper_w" == 595 && "$paper_h" == 842 ]]; then
    pdftoppm -r 72 -png -singlefile "$pdf" "$E2E_TMP/printed72" 2>/dev/null
    frame=$(convert "$E2E_TMP/printed72.png" -fill black -fx "(r > 0.8 && g < 0.3 && b < 0.3) ? 1 : 0" -format '%@' info:)
    echo "A4 upright: the board's frame at 72 dpi is $frame"
    frame_w=${frame%%x*}
    ((frame_w >= 591 && frame_w <= 594)) || fail "the board is ${frame_w} points wide, not 592.5 (unit 125)"
  fi

  # The preview at its opening zoom shows what was printed: the board inside
  # its frame, compared cell by cell with the printed page.
  open_preview
  frame_cells "$E2E_TMP/shot.png" "$PREVIEW_AREA" >"$E2E_TMP/preview.cells"
  pdftoppm -r 100 -png -singlefile "$pdf" "$E2E_TMP/printed100" 2>/dev/null
  frame_cells "$E2E_TMP/printed100.png" >"$E2E_TMP/printed.cells"
  agree=$(cells_agree "$E2E_TMP/preview.cells" "$E2E_TMP/printed.cells")
  echo "preview and printed page agree in $agree% of the board"
  ((agree >= 90)) || fail "the preview shows another page than the one printed ($agree% alike)"
  xdotool key Escape
  await_no_window "Print Preview\$" 10 || fail "Esc did not close the preview"
  rm -f "$pdf"
  echo "PASS: the solved board printed as a picture page"
fi
echo "PASS: $name played to the solved star with real input"

if [[ "${E2E_EXIT:-}" == 1 ]]; then
  open_preview
  xdotool key Escape
  await_no_window "Print Preview\$" 10 || fail "Esc did not close the preview"
  exit_by_menu "$PID"
  [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS: $(grep -m3 -E 'ERROR|SUMMARY|leak' "$E2E_TMP/out.log")"
  echo "PASS: the session ended cleanly with File > Exit"
fi
