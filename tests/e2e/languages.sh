#!/usr/bin/env bash
# The program in a player's language, from outside, under a window manager
# (openbox with a panel's strip), with accessibility on as a screen reader
# has it:
#   de      German: --help, the welcome box (read by OCR and through AT-SPI),
#           the menus, the about box and the caption, and the printed text
#           page read back with pdftotext
#   ar      Arabic: the same, read through AT-SPI and on the screen: the menu
#           bar from the right, the caption's pieces isolated, the step
#           labels left to right
#   ja, ru  Japanese and Russian: as German (Japanese written without spaces,
#           its lines broken between characters)
#   pseudo  the pseudo-language, whose every text is longer and bracketed:
#           every text shown (OCR), read (AT-SPI), printed (pdftotext) and
#           --help carries its brackets, and every box lies on the screen
# The printed page needs the cups-pdf queue; without it that part is left out.
# Usage: languages.sh PROGRAM de|ar|ja|ru|pseudo [WIDTHxHEIGHT]
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
mode=$2 size=${3:-1280x1024}
here=$(dirname "$0")
[[ -x /usr/bin/python3 ]] && /usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "SKIP: no pyatspi"; exit 77; }
if [[ -z "${E2E_IN_SESSION:-}" ]]; then
  exec env E2E_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

unset LC_ALL LC_MESSAGES LANGUAGE
case $mode in
de) locale=de_DE.UTF-8 catalogue=de ocr=deu ;;
ar) locale=ar_EG.UTF-8 catalogue=ar ocr= ;;
ja) locale=ja_JP.UTF-8 catalogue=ja ocr=jpn ;;
ru) locale=ru_RU.UTF-8 catalogue=ru ocr=rus ;;
pseudo) locale=en_US.UTF-8 catalogue=qps ocr=eng; export LANGUAGE=qps ;;
*) fail "no such mode: $mode" ;;
esac
locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}" || { echo "SKIP: no $locale locale (scripts/install-deps.sh makes it)"; exit 77; }
export LANG=$locale
mo=$(dirname "$program")/../locale/$catalogue/LC_MESSAGES/pravell.mo
[[ -f $mo ]] || fail "no catalogue at $mo"
msgunfmt --no-wrap "$mo" -o "$E2E_TMP/catalogue.po"

# tr ENGLISH: the catalogue's translation, as the program shows it (no &).
tr_() {
  /usr/bin/python3 - "$E2E_TMP/catalogue.po" "$1" <<'PY'
import sys
sys.path.insert(0, sys.argv[0] and __import__("os").environ["E2E_SCRIPTS"])
from catalogue_files import read_po
entry = read_po(sys.argv[1]).get((None, sys.argv[2]))
print((entry["strs"][0] if entry else sys.argv[2]).replace("&", "").split("\t")[0])
PY
}
export E2E_SCRIPTS=$here/../../scripts
bracketed() { [[ $1 == *"["* || $1 == *"]"* ]]; }
# The lines of FILE that the pseudo-language left unbracketed (beside the
# maker's address, a place, and the program's name alone).
unbracketed() { grep -v '^\s*$' "$1" | grep -v '[][]' | grep -v 'Quillon Lane\|^\s*Pravell[46]\s*$' || true; }

# --help, before any display.
"$program" --help >"$E2E_TMP/help.txt" 2>&1 || fail "--help failed"
LANG=C "$program" --help >"$E2E_TMP/help-en.txt" 2>&1
cmp -s "$E2E_TMP/help.txt" "$E2E_TMP/help-en.txt" && fail "--help is in English"
if [[ $mode == pseudo ]]; then
  [[ -z $(unbracketed "$E2E_TMP/help.txt") ]] || fail "--help lines outside the catalogue: $(unbracketed "$E2E_TMP/help.txt")"
fi

start_xvfb 24 "$size"
start_openbox
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "no accessibility bus in the session"
screen_w=${size%x*} screen_h=${size#*x}

# on_screen WINDOW WHAT: the window lies wholly on the screen.
on_screen() {
  local x y w h
  read -r x y w h < <(outer_geometry "$1")
  ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
    fail "$2 runs off the $size screen: ${w}x${h} at $x,$y"
}
# ocr WINDOW OUT [HEIGHT]: the text inside the window (its frame left out),
# or in its top HEIGHT pixels, as OCR reads it.
ocr() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
  [[ -n "${3:-}" ]] && h=$3
  screenshot "$E2E_TMP/shot.png"
  convert "$E2E_TMP/shot.png" -crop "${w}x${h}+${x}+${y}" +repage -resize 200% "$E2E_TMP/ocr.png"
  tesseract "$E2E_TMP/ocr.png" - -l "$ocr" --psm 6 2>/dev/null >"$2" || true
}

"$program" >"$E2E_TMP/out.log" 2>&1 &
PID=$!
E2E_PIDS+=($PID)
WIN=$(wait_window " - $title\$") || fail "no main window"
box=$(message_box "$title" 15) || fail "no welcome box"
await_settled
screenshot "$E2E_TMP/shot.png"
keep_shot "$name-$mode-$size-welcome"
on_screen "$box" "the welcome box"
/usr/bin/python3 "$here/read_texts.py" "$name" >"$E2E_TMP/texts-welcome.txt" || fail "AT-SPI could not read the program"
welcome=$(tr_ "Welcome to {program}. In this puzzle the object is to turn all the lines
of the star to gray. You do this by swapping the letters in the circles
or nodes. To swap letters, use the click, drag, and drop method. Running
along the top of your sreen is a color guide. It shows you how far or
close a color is from gray, which is in the center of the color guide.")
first_words=$(head -1 <<<"$welcome" | cut -d' ' -f1-2)
first_words=${first_words//\{program\}/$title}
# Japanese has no spaces: its first characters; OCR reads them with spaces
# between, which the comparisons below take out.
[[ $mode == ja ]] && first_words=${first_words:0:8}
ocr_word=${first_words%% *}
[[ $mode == ja ]] && ocr_word=${first_words:${#title}:3}
grep -qF "$first_words" "$E2E_TMP/texts-welcome.txt" || fail "the welcome box does not read \"$first_words\" to a screen reader"
if [[ -n $ocr ]]; then
  ocr "$box" "$E2E_TMP/welcome-ocr.txt"
  if [[ $mode == pseudo ]]; then
    # A line read without a bracket is a text not from the catalogue, or
    # one cut at its end. OCR reads an opening bracket as "I", "l", "(" or
    # "{" at times, and may lose one now and then: 1 in 10 is let pass.
    total=$(grep -c '[[:alpha:]]\{3\}' "$E2E_TMP/welcome-ocr.txt" || true)
    loose=$(grep '[[:alpha:]]\{3\}' "$E2E_TMP/welcome-ocr.txt" | grep -v '[][|]' | grep -vc '^[Il({]' || true)
    ((total >= 15 && loose * 10 <= total)) || fail "the welcome box's lines read without brackets: $loose of $total"
  else
    tr -d ' ' <"$E2E_TMP/welcome-ocr.txt" | grep -qF "$ocr_word" ||
      fail "OCR does not read \"$ocr_word\" in the welcome box: $(head -3 "$E2E_TMP/welcome-ocr.txt" | tr '\n' ' ')"
  fi
fi
dismiss_boxes "$title"
await_no_window "^$title\$" 5 || fail "the welcome box stayed"
await_settled

# The caption: the document's title in the language, then the program.
caption=$(xprop -id "$WIN" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
[[ $caption == *"$title" ]] || fail "the caption does not end with the program's name: $caption"
case $mode in
de | ja | ru) [[ $caption != *"a fresh star"* ]] || fail "the caption is English: $caption" ;;
ar) [[ $caption == *$'\u2068'"$title"$'\u2069'* ]] || fail "the caption's program name is not isolated: $caption" ;;
pseudo) bracketed "$caption" || fail "the caption is not from the catalogue: $caption" ;;
esac

# Every menu item a screen reader reads, in the language.
/usr/bin/python3 "$here/read_texts.py" "$name" >"$E2E_TMP/texts.txt" || fail "AT-SPI could not read the program"
for english in "&File" "&Print..."$'\t'"Ctrl+P" "Print Pre&view" "P&rint Setup..." "E&xit" "&Help"; do
  item=$(tr_ "$english")
  grep -qP "^menu( item|)\t\Q$item\E\t" "$E2E_TMP/texts.txt" || fail "no menu item \"$item\" (for \"$english\")"
done

# What a screen reader says of the board: its lines on target and the keys,
# in the language's words and plural.
board_words=$(grep -P "^canvas\t" "$E2E_TMP/texts.txt" | head -1 | cut -f3)
keys=$(tr_ "Arrows or Tab move, Space picks up and drops, Escape puts back, N writes each line's steps.")
[[ $board_words == *"$keys"* ]] || fail "the board's description is not in the language: $board_words"
[[ $mode == pseudo || $board_words != *"lines on target"* ]] || fail "the board's description is English: $board_words"
about=$(tr_ "About $title")
/usr/bin/python3 "$here/read_texts.py" "$name" --press "$(tr_ "&About $title...")" || fail "the about item could not be pressed"
aboutbox=$(wait_window "^\Q$about\E\$" 10 2>/dev/null || wait_window "^$(printf '%s' "$about" | sed 's/[][\.*^$]/\\&/g')\$" 10) ||
  fail "no about box \"$about\""
await_settled
on_screen "$aboutbox" "the about box"
screenshot "$E2E_TMP/shot.png"
keep_shot "$name-$mode-$size-about"
/usr/bin/python3 "$here/read_texts.py" "$name" >"$E2E_TMP/texts-about.txt"
grep -qF "$(tr_ "$title Version 1.0")" "$E2E_TMP/texts-about.txt" || fail "the about box does not read its version line"
if [[ $mode == pseudo ]]; then
  ocr "$aboutbox" "$E2E_TMP/about-ocr.txt"
  # Each text's closing bracket is on the screen: nothing cut.
  closing=$(grep -o '[]|]' "$E2E_TMP/about-ocr.txt" | wc -l)
  ((closing >= 2)) || fail "the about box's texts are cut: $(tr '\n' ' ' <"$E2E_TMP/about-ocr.txt")"
fi
xdotool windowfocus --sync "$aboutbox" key Escape
await_no_window "^$(printf '%s' "$about" | sed 's/[][\.*^$]/\\&/g')\$" 5 || fail "the about box stayed"

# F1: the help for the keys and labels, in a box a screen reader reads.
xdotool windowfocus --sync "$WIN"
send_keys F1
helpbox=$(message_box "$title" 10) || fail "F1 opened no help"
await_settled
on_screen "$helpbox" "the help"
keep_shot "$name-$mode-$size-help"
/usr/bin/python3 "$here/read_texts.py" "$name" >"$E2E_TMP/texts-help.txt"
help_line=$(tr_ "Arrows: move the mark to the nearest circle that way.
Tab, Shift+Tab: the next or the previous circle round the star.
Space, Enter: pick up the letter in the marked circle; on another circle, drop it there: the two letters swap.
Esc: put a picked-up letter back, or hide the guide arrows.
I: show or hide the guide arrows of the lines through the marked circle.
N: show or hide each line's steps from the target beside it: \"0\" on target, \"−3\" three bars below, \"+2\" two above.

With the mouse, drag a letter onto another circle and drop it there: the two letters swap. Hold the button down on a line to see its place on the color guide.")
help_line=${help_line%%$'\n'*}
grep -qF "$help_line" "$E2E_TMP/texts-help.txt" || fail "the help does not read \"$help_line\" to a screen reader"
dismiss_boxes "$title"
await_no_window "^$title\$" 5 || fail "the help stayed"

# In the pseudo-language, everything a reader hears is from the catalogue.
if [[ $mode == pseudo ]]; then
  # Qt's own standard button (the message box's OK) speaks Qt's language.
  cut -f2,3 "$E2E_TMP/texts.txt" "$E2E_TMP/texts-about.txt" "$E2E_TMP/texts-welcome.txt" "$E2E_TMP/texts-help.txt" |
    tr '\t' '\n' |
    grep -v '^.\?$' | grep -vx 'OK' >"$E2E_TMP/heard.txt" || true
  [[ -z $(unbracketed "$E2E_TMP/heard.txt") ]] || fail "read through AT-SPI outside the catalogue: $(unbracketed "$E2E_TMP/heard.txt" | head -5)"
fi

# Right to left: the menu bar's titles from the right (dark text in the
# bar's right half, none in its left), the board as it is, with its step
# labels (N) kept for a person to look at.
if [[ $mode == ar ]]; then
  read -r fx fy fw fh < <(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
  [[ -n "${3:-}" ]] && h=$3
  screenshot "$E2E_TMP/shot.png"
  dark() { convert "$E2E_TMP/shot.png" -crop "$1x14+$2+$((fy + 3))" +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:; }
  right=$(dark $((fw / 2)) $((fx + fw / 2))) left=$(dark $((fw / 2)) "$fx")
  ((right > 20 && left == 0)) || fail "the menu bar's titles are not on the right (dark pixels: left $left, right $right)"
  xdotool windowfocus --sync "$WIN"
  send_keys n
  await_settled
  screenshot "$E2E_TMP/shot.png"
  keep_shot "$name-$mode-$size-board"
fi

# In the pseudo-language, each menu as it opens on the screen: every item's
# text bracketed, none cut.
if [[ $mode == pseudo ]]; then
  for menu in "&File" "&Help"; do
    /usr/bin/python3 "$here/read_texts.py" "$name" --press "$(tr_ "$menu")" || fail "the menu $menu could not be opened"
    await_menu 5 || fail "the menu $menu did not open"
    await_settled
    popup=
    for w in $(xdotool search --onlyvisible --class '^pravell' 2>/dev/null); do
      [[ $(xwininfo -id "$w" 2>/dev/null) == *"Override Redirect State: yes"* ]] && popup=$w
    done
    on_screen "$popup" "the menu $menu"
    keep_shot "$name-$mode-$size-menu-${menu//[^A-Za-z]/}"
    ocr "$popup" "$E2E_TMP/menu-ocr.txt"
    items=$(grep -c '[[:alpha:]]\{3\}' "$E2E_TMP/menu-ocr.txt" || true)
    closing=$(grep '[[:alpha:]]\{3\}' "$E2E_TMP/menu-ocr.txt" | grep -c '[]|]' || true)
    ((items >= 1 && closing == items)) || fail "the menu $menu reads without closing brackets: $(tr '\n' ' ' <"$E2E_TMP/menu-ocr.txt")"
    xdotool key Escape
    sleep 0.3
    menu_open && xdotool key Escape
  done
fi

# In the pseudo-language, the print preview: its buttons and the text page
# as drawn on the screen.
if [[ $mode == pseudo ]]; then
  /usr/bin/python3 "$here/read_texts.py" "$name" --press "$(tr_ "Print Pre&view")" || fail "Print Preview could not be chosen"
  preview_title=$(tr_ "{program} - Print Preview")
  preview_title=${preview_title//\{program\}/$title}
  preview=$(wait_window "^$(printf '%s' "$preview_title" | sed 's/[][\.*^$()|+?{}]/\\&/g')\$" 15) || fail "no preview \"$preview_title\""
  await_settled
  on_screen "$preview" "the preview"
  keep_shot "$name-$mode-$size-preview"
  # Its row of buttons, each text in brackets: OCR reads the four enabled
  # ones (the greyed Next, Prev and Zoom Out it passes over), two brackets
  # each, and may miss one or two; the page's lines are the printed page's,
  # read below.
  ocr "$preview" "$E2E_TMP/preview-ocr.txt" 44
  marks=$(head -3 "$E2E_TMP/preview-ocr.txt" | grep -o '[][]' | wc -l)
  ((marks >= 6)) || fail "the preview's buttons read without brackets: $(head -3 "$E2E_TMP/preview-ocr.txt" | tr '\n' ' ')"
  xdotool windowfocus --sync "$preview" key Escape
  await_no_window "^$(printf '%s' "$preview_title" | sed 's/[][\.*^$()|+?{}]/\\&/g')\$" 5 || fail "the preview stayed"
fi

# A normal run says nothing on the terminal.
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -5 "$E2E_TMP/out.log")"

# The printed text page, from the command line's /p.
if lpstat -d 2>/dev/null | grep -q ': PDF$'; then
  PDF_DIR=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
  mkdir -p "$PDF_DIR"
  echo >"$E2E_TMP/notes.txt"
  touch "$E2E_TMP/marker"
  "$program" /p "$E2E_TMP/notes.txt" >/dev/null 2>&1 || fail "/p did not print"
  page=$(wait_new_pdf "$E2E_TMP/marker") || fail "the queue wrote no page"
  pdftotext -layout "$page" "$E2E_TMP/page.txt" 2>/dev/null
  # The heading is the document's title less its last three characters:
  # here the file's name, "notes.txt".
  grep -v '^\s*notes\.\s*$' "$E2E_TMP/page.txt" >"$E2E_TMP/page-text.txt" || true
  if [[ -n "${E2E_SHOTS:-}" ]]; then
    pdftoppm -r 60 -png -singlefile "$page" "$E2E_SHOTS/$name-$mode-page" 2>/dev/null || true
  fi
  case $mode in
  de) grep -qF "$first_words" "$E2E_TMP/page-text.txt" || fail "the printed page does not read \"$first_words\"" ;;
  # The print queue's PDF keeps Cyrillic letters in fonts without their
  # Unicode names: the page is read as a reader sees it, by OCR.
  ru) pdftoppm -r 150 -png -singlefile "$page" "$E2E_TMP/page" 2>/dev/null
    tesseract "$E2E_TMP/page.png" - -l rus --psm 6 2>/dev/null >"$E2E_TMP/page-ocr.txt" || true
    grep -qF "$first_words" "$E2E_TMP/page-ocr.txt" ||
      fail "the printed page does not read \"$first_words\": $(head -3 "$E2E_TMP/page-ocr.txt" | tr '\n' ' ')" ;;
  ja) tr -d ' ' <"$E2E_TMP/page-text.txt" | grep -qF "${first_words// /}" ||
    fail "the printed page does not read \"$first_words\": $(head -3 "$E2E_TMP/page-text.txt")" ;;
  # Arabic comes out of the PDF in the shapes it is drawn with (presentation
  # forms), not as the text's letters: counted, not compared.
  ar) letters=$(/usr/bin/python3 -c 'import sys, re; print(len(re.findall("[\u0600-\u06ff\ufb50-\ufdff\ufe70-\ufeff]", open(sys.argv[1], encoding="utf-8").read())))' "$E2E_TMP/page-text.txt")
    ((letters > 500)) || fail "the printed page has $letters Arabic letters" ;;
  pseudo) [[ -z $(unbracketed "$E2E_TMP/page-text.txt") ]] ||
    fail "printed outside the catalogue: $(unbracketed "$E2E_TMP/page-text.txt" | head -3)" ;;
  esac
fi
# In the pseudo-language, message boxes too: a file that cannot be opened
# (the framework's), and a printer that is not there (the printing
# module's). A box's first line is the program's; a file's or printer's
# name and the system's reason are not texts of the catalogue.
if [[ $mode == pseudo ]]; then
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  for run in open print; do
    case $run in
    open) "$program" "$E2E_TMP/no such file.pvl" >"$E2E_TMP/out.log" 2>&1 & ;;
    print) lpstat -r 2>/dev/null | grep -q 'is running' || continue
      "$program" /pt "$E2E_TMP/notes.txt" no-such-printer >"$E2E_TMP/out.log" 2>&1 & ;;
    esac
    E2E_PIDS+=($!)
    box=$(message_box "$title" 15) || fail "no message box ($run)"
    await_settled
    on_screen "$box" "the message box ($run)"
    keep_shot "$name-$mode-$size-message-$run"
    ocr "$box" "$E2E_TMP/message-ocr.txt"
    head=$(grep '[[:alpha:]]\{3\}' "$E2E_TMP/message-ocr.txt" | head -1)
    grep -q '^[[Il({].*[]|]' <<<"$head" || fail "the message box's text ($run) is not from the catalogue, or cut: $head"
    xdotool mousemove --window "$box" 5 5 click 1 key Return
    await_no_window "^$title\$" 5 || true
  done
fi
echo "languages: $name $mode $size passed"
