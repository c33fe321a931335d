# Shared helpers for the end-to-end scripts: a private X server, window lookup,
# screenshots. Source it; every helper cleans up through the EXIT trap.
set -euo pipefail

E2E_PIDS=()
E2E_TMP=$(mktemp -d)
e2e_cleanup() {
  stop_pulse
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  # libfaketime keeps a shared memory segment and a semaphore per process
  # (launch_at), and only a program that ends by itself removes them: a
  # killed one would leave them in /dev/shm for good, which everything that
  # walks that folder (the sound library, on connecting) then pays for. They
  # are named after the process, which may be a child of ours (started as
  # another user): those of every process that is gone go.
  local file
  for file in /dev/shm/faketime_shm_* /dev/shm/sem.faketime_sem_*; do
    [[ -e $file && ! -e /proc/${file##*_} ]] && rm -f "$file" 2>/dev/null
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  # E2E_KEEP_DIR=folder keeps the last screenshot of a failed test.
  [[ -n "${E2E_KEEP_DIR:-}" && -f "$E2E_TMP/shot.png" ]] && cp "$E2E_TMP/shot.png" "$E2E_KEEP_DIR/" 2>/dev/null
  echo "FAIL: $*" >&2
  if [[ -s "$E2E_TMP/out.log" ]]; then
    echo "--- program output:" >&2
    tail -20 "$E2E_TMP/out.log" >&2
  fi
  exit 1
}

# start_xvfb DEPTH [WIDTHxHEIGHT]: a new X server without a window manager, on
# a display number picked at random and checked to be free, so that tests
# running side by side or one right after another never share a server.
start_xvfb() {
  local depth=$1 size=${2:-1280x1024} attempt n i pid
  for attempt in $(seq 1 20); do
    n=$((200 + RANDOM % 700))
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 "${size}x${depth}" -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
    pid=$!
    for i in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      if [[ -S /tmp/.X11-unix/X$n ]] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        E2E_PIDS+=($pid)
        XVFB_PID=$pid
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  fail "no X server could be started"
}

# e2e_program PROGRAM [PLAN_GAME]: the program under test, as every script
# takes it: sets program (its full path), name ("pravell4", from a file
# named so or "pravell4_grab"), and title ("Pravell4"). With the planner of
# games: planner, and the clock's stamp and the deal's seed that the plan and
# the program, started at that stamp, share.
e2e_program() {
  program=$(realpath "$1")
  name=$(basename "$program")
  name=${name%%_*}
  title="Pravell${name#pravell}"
  if [[ -n "${2:-}" ]]; then
    planner=$(realpath "$2")
    stamp="2026-12-12 12:00:00"
    seed=$(TZ=UTC date -d "$stamp" +%s)
  fi
}

# Qt needs a private runtime folder; keep the user's own settings out of tests.
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# The programs speak English in the tests, whatever the machine's language;
# a test of another language sets its own.
unset LC_ALL LANGUAGE
export LC_MESSAGES=C

# wait_window REGEX [SECONDS]: prints the id of the first visible window whose name matches.
wait_window() {
  local pattern=$1 seconds=${2:-15} i id
  for i in $(seq 1 $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

window_name() { xdotool getwindowname "$1"; }

# window_size ID: prints WIDTHxHEIGHT.
window_size() {
  xdotool getwindowgeometry "$1" | awk '/Geometry:/ {print $2}'
}

screenshot() { import -window root "$1"; }

# keep_shot LABEL: with E2E_SHOTS=folder, keeps the last screenshot there as
# LABEL.png, for a person to look at.
keep_shot() {
  [[ -n "${E2E_SHOTS:-}" && -f "$E2E_TMP/shot.png" ]] && cp "$E2E_TMP/shot.png" "$E2E_SHOTS/$1.png" || true
}

# pixel FILE X Y: prints the colour at a point as "r,g,b".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# first_colour SHOT X Y LENGTH right|down|up R,G,B: the first pixel of exactly
# that colour on a ray of LENGTH pixels from (X, Y), as "X Y"; nothing when
# there is none. One ImageMagick run reads the whole ray.
first_colour() {
  local shot=$1 x=$2 y=$3 n=$4 dir=$5 want geometry
  want=$(printf '#%02X%02X%02X' ${6//,/ })
  # A ray that starts off the screen starts at its edge.
  if [[ $dir == right ]] && ((x < 0)); then n=$((n + x)) x=0; fi
  if [[ $dir == down ]] && ((y < 0)); then n=$((n + y)) y=0; fi
  case "$dir" in
    right) geometry="${n}x1+$x+$y" ;;
    down) geometry="1x${n}+$x+$y" ;;
    up) geometry="1x${n}+$x+$((y - n + 1))" ;;
  esac
  convert "$shot" -crop "$geometry" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,: ]+' -v want="$want" -v x="$x" -v y="$y" -v n="$n" -v dir="$dir" '
      NR > 1 && ($0 ~ want "([^0-9A-F]|$)") {
        if (dir == "right") hit = x + $1 " " y; else if (dir == "down") hit = x " " y + $2
        else { at = y - n + 1 + $2; if (!found || at > best) best = at; found = 1; next }
        print hit; exit
      }
      END { if (dir == "up" && found) print x " " best }'
}

# row_colours SHOT X Y LENGTH: the colours of LENGTH pixels from (X, Y) to the
# right, one "r,g,b" per line, from one ImageMagick run.
row_colours() {
  convert "$1" -crop "${4}x1+$2+$3" +repage -depth 8 txt:- |
    awk 'NR > 1 { sub(/^[^(]*\(/, ""); sub(/\).*/, ""); n = split($0, c, ","); printf "%d,%d,%d\n", c[1], c[2], c[3] }'
}

# await_screen WHAT CHECK [SECONDS]: takes screenshots into $E2E_TMP/shot.png
# until the function CHECK, given the file, succeeds; after SECONDS (10) fails
# with WHAT and the complaint CHECK left in WHY.
await_screen() {
  local what=$1 check=$2 deadline=$((SECONDS + ${3:-10}))
  WHY=""
  while :; do
    screenshot "$E2E_TMP/shot.png"
    "$check" "$E2E_TMP/shot.png" && return 0
    ((SECONDS < deadline)) || fail "$what: $WHY"
    sleep 0.2
  done
}

# has_colour FILE X Y R,G,B [WHAT]: like expect_colour, but for a CHECK: sets WHY.
has_colour() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ "$got" == "$4" ]] && return 0
  WHY="pixel ($2, $3) is $got, expected $4 (${5:-})"
  return 1
}

# await_settled: screenshots until two in a row are the same (every paint the
# last input caused has reached the screen), into $E2E_TMP/shot.png.
await_settled() {
  local deadline=$((SECONDS + ${1:-10})) diff
  screenshot "$E2E_TMP/shot.png"
  while ((SECONDS < deadline)); do
    sleep 0.2
    screenshot "$E2E_TMP/next.png"
    diff=$(compare -metric AE "$E2E_TMP/shot.png" "$E2E_TMP/next.png" null: 2>&1 || true)
    mv "$E2E_TMP/next.png" "$E2E_TMP/shot.png"
    [[ "${diff%% *}" == 0 ]] && return 0
  done
  fail "the screen never settled"
}

# await_no_window REGEX [SECONDS]: waits until no visible window's name matches.
await_no_window() {
  local deadline=$((SECONDS + ${2:-5}))
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# await_focus WINDOW [SECONDS]: waits until the window has the keyboard focus.
await_focus() {
  local deadline=$((SECONDS + ${2:-5}))
  until [[ $(xdotool getwindowfocus 2>/dev/null || true) == "$1" ]]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# menu_open: one of the program's menus is up: a visible popup window of the
# program (override-redirect; Qt does not always mark it as a menu by type).
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --class '^pravell' 2>/dev/null); do
    [[ $(xwininfo -id "$w" 2>/dev/null) == *"Override Redirect State: yes"* ]] && return 0
  done
  return 1
}

# await_menu [SECONDS]: waits for a menu to open.
await_menu() {
  local deadline=$((SECONDS + ${1:-5}))
  until menu_open; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# choose_from_menu X KEY: clicks the menu bar's title at x = X, waits for its
# menu, and types the item's mnemonic (a busy machine may swallow a click:
# then it clicks again).
choose_from_menu() {
  local attempt
  for attempt in 1 2 3; do
    xdotool mousemove "$1" 9 click 1
    if await_menu 5; then
      xdotool key "$2"
      return 0
    fi
  done
  fail "no menu opened at x = $1 on the menu bar"
}

# wait_exit PID [SECONDS]: waits for the program to end and sets EXIT_STATUS.
# (Not in a $(...) subshell: only this shell can collect its child's status.)
wait_exit() {
  local pid=$1 seconds=${2:-10} i
  for i in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      EXIT_STATUS=0
      wait "$pid" || EXIT_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# start_pulse: a private PulseAudio server with a null sink "nul" whose monitor
# can be recorded. The programs find it through XDG_RUNTIME_DIR.
start_pulse() {
  pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nul" \
    --load=module-native-protocol-unix >"$E2E_TMP/pulse.log" 2>&1 || fail "pulseaudio did not start"
  local i
  for i in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl set-default-sink nul >/dev/null
  E2E_PULSE=1
}

stop_pulse() {
  [[ -n "${E2E_PULSE:-}" ]] && pulseaudio --kill >/dev/null 2>&1 || true
}

# outer_geometry WINDOW: "X Y W H" of the window with the decorations the
# window manager put round it (_NET_FRAME_EXTENTS), if any.
outer_geometry() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | tr -d ',' |
    awk '/=/ {print $3, $4, $5, $6; found = 1} END {if (!found) print 0, 0, 0, 0}')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# expect_centred BOX FRAME WHAT: the box window stands centred (within 3
# pixels) over the frame window, decorations included.
expect_centred() {
  local bx by bw bh fx fy fw fh dx dy
  read -r bx by bw bh < <(outer_geometry "$1")
  read -r fx fy fw fh < <(outer_geometry "$2")
  dx=$(((2 * bx + bw - 2 * fx - fw) / 2)) dy=$(((2 * by + bh - 2 * fy - fh) / 2))
  ((dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3)) ||
    fail "$3 (${bw}x${bh} at $bx,$by) is off the frame's centre (${fw}x${fh} at $fx,$fy) by $dx,$dy"
  echo "$3 centred over the frame"
}

# message_box TITLE [SECONDS]: prints the program's message box captioned
# TITLE, not its Printing box (same caption, window role "printing"); with 0
# seconds, looks once.
message_box() {
  local i w tries=$((${2:-60} * 10))
  ((tries > 0)) || tries=1
  for i in $(seq 1 "$tries"); do
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
      xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | grep -q '"printing"' || { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# dismiss_boxes TITLE: answers every message box captioned TITLE with Return.
dismiss_boxes() {
  local title=$1 i box
  for i in 1 2 3 4 5; do
    box=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [[ -z "$box" ]] && return 0
    xdotool mousemove --window "$box" 5 5 click 1 key Return
    await_no_window "^$title\$" 2 || true
  done
}

# is_colour FILE X Y R,G,B: the screenshot's pixel has exactly that colour.
expect_colour() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ "$got" == "$4" ]] || fail "pixel ($2, $3) is $got, expected $4 (${5:-})"
}

# require_pdf_printer: skips the test (status 77) unless CUPS runs with the
# cups-pdf queue "PDF" as the default printer.
require_pdf_printer() {
  if ! lpstat -d 2>/dev/null | grep -q ': PDF$'; then
    echo "SKIP: no cups-pdf queue as the default printer (scripts/start-test-services.sh sets one up as root)"
    exit 77
  fi
  PDF_DIR=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
  mkdir -p "$PDF_DIR"
}

# wait_new_pdf MARKER [SECONDS]: prints the first PDF in the cups-pdf folder
# newer than the marker file, once CUPS has finished writing it.
wait_new_pdf() {
  local marker=$1 seconds=${2:-30} i file
  for i in $(seq 1 $((seconds * 5))); do
    file=$(find "$PDF_DIR" -name '*.pdf' -newer "$marker" 2>/dev/null | head -1)
    if [[ -n "$file" ]] && ! lpstat -o PDF 2>/dev/null | grep -q .; then
      sleep 0.3
      echo "$file"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# open_preview: File > Print Preview, up, with the keyboard, and drawn; sets
# PREVIEW (its window) and PREVIEW_AREA (WxH+X+Y on the screen), and leaves
# the screenshot in $E2E_TMP/shot.png.
open_preview() {
  choose_from_menu 20 v
  PREVIEW=$(wait_window "Print Preview\$" 20) || fail "File > Print Preview opened no preview"
  await_focus "$PREVIEW" || fail "the preview never got the keyboard"
  await_settled
  PREVIEW_AREA=$(xwininfo -id "$PREVIEW" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {printf "%dx%d+%d+%d\n", w, h, x, y}')
}

# frame_cells IMAGE [GEOMETRY]: the board's red frame found in the image (or
# in that part of it), its inside shrunk to 40x30 cells, one "r,g,b" a cell:
# a picture of the board that two renderings of it can be compared by.
frame_cells() {
  local image=$1 part=${2:-} box
  [[ -n "$part" ]] && { convert "$image" -crop "$part" +repage "$E2E_TMP/part.png"; image="$E2E_TMP/part.png"; }
  box=$(convert "$image" -fill black +opaque '#FF0000' -format '%@' info:)
  convert "$image" -crop "$box" +repage -shave 3x3 -scale '40x30!' -depth 8 txt:- |
    awk 'NR > 1 { sub(/^[^(]*\(/, ""); sub(/\).*/, ""); split($0, c, ","); printf "%d,%d,%d\n", c[1], c[2], c[3] }'
}

# cells_agree A B: the share (in percent) of cells whose colours differ by at
# most 48 in every channel.
cells_agree() {
  paste -d, "$1" "$2" | awk -F, '{ d = 0; for (i = 1; i <= 3; i++) { x = $i - $(i + 3); if (x < 0) x = -x; if (x > d) d = x }
    n++; if (d <= 48) same++ } END { printf "%d\n", n ? 100 * same / n : 0 }'
}

# pdf_row_colours PDF: the number of distinct colours on five rows across the
# first page rendered at 600 dpi without smoothing. Vector drawing gives only
# the page's own colours (a guide has at most 37, and the board five more); a
# photograph of the page gives hundreds.
pdf_row_colours() {
  local w h k
  read -r w h < <(pdfinfo "$1" 2>/dev/null | awk '/^Page size/ {printf "%d %d\n", $3 / 72 * 600, $5 / 72 * 600}')
  for k in 1 2 3 4 5; do
    pdftoppm -r 600 -aa no -aaVector no -x 0 -y $((h * k / 6)) -W "$w" -H 1 -png -singlefile "$1" "$E2E_TMP/row" 2>/dev/null
    row_colours "$E2E_TMP/row.png" 0 0 "$w"
  done | sort -u | wc -l
}

# text_bands PNG: the number of bands of rows holding dark pixels (lines of text).
text_bands() {
  convert "$1" -colorspace gray -threshold 60% -negate -scale '1x!' -threshold 0 -negate txt:- |
    awk -F'[ ,:]+' 'NR > 1 { dark = ($0 ~ /#000000/) } NR > 1 { if (dark && !was) n++; was = dark } END { print n + 0 }'
}

# await_colour X Y R,G,B WHAT: takes screenshots until that pixel shows the
# colour (a busy machine may take a moment to draw), or fails after 5 s.
await_colour() {
  local i got
  for i in $(seq 1 25); do
    screenshot "$E2E_TMP/await.png"
    got=$(pixel "$E2E_TMP/await.png" "$1" "$2")
    [[ "$got" == "$3" ]] && return 0
    sleep 0.2
  done
  fail "pixel ($1, $2) is $got, expected $3 (${4:-})"
}

# exit_by_menu PID: File > Exit by mouse on the menu bar and the item's
# mnemonic (again if a busy machine swallowed a try); sets EXIT_STATUS.
exit_by_menu() {
  local pid=$1 attempt
  for attempt in 1 2 3; do
    choose_from_menu 20 x
    wait_exit "$pid" 20 && return 0
    xdotool key Escape
  done
  fail "the program did not end after File > Exit"
}

# start_program TITLE COMMAND...: runs the command, waits for the program's
# window and its welcome box, answers the box; sets PID and WIN.
start_program() {
  local title=$1
  shift
  "$@" >"$E2E_TMP/out.log" 2>&1 &
  PID=$!
  E2E_PIDS+=($PID)
  WIN=$(wait_window " - $title\$") || fail "no main window"
  wait_window "^$title\$" 15 >/dev/null || fail "no welcome box"
  dismiss_boxes "$title"
  await_no_window "^$title\$" 5 || fail "the welcome box stayed"
  await_settled
}

# launch PROGRAM TITLE: starts the program as it is.
launch() { start_program "$2" "$1"; }

# launch_at STAMP PROGRAM TITLE [NAME=VALUE ...]: starts the program with the
# clock stopped at STAMP (UTC), so its deal is the one the time seeds.
launch_at() {
  local stamp=$1 program=$2 title=$3
  shift 3
  start_program "$title" env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$(faketime_lib)" FAKETIME="$stamp" \
    "$@" "$program"
}

# faketime_lib: libfaketime itself, which stops a program's clock at the time
# in FAKETIME. Not the faketime wrapper: that leaves a named semaphore behind
# for each run that is killed, and a later run whose process id comes round
# again then fails to start.
faketime_lib() {
  local lib
  lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
  [[ -n "$lib" ]] || fail "no libfaketime"
  echo "$lib"
}

# board_at_layout SHOT X VIEW_TOP VIEW_W VIEW_H: the whole board stands where
# the layout puts it for a view of VIEW_W x VIEW_H whose top-left corner is at
# (X, VIEW_TOP) on the screen: all four edges of its red frame (a 2-pixel pen
# straddling each edge: one pixel outside the left and top edges, up to the
# right and bottom ones) inside the view, and the guide's grey centre bar.
# Needs planner (plan_game) and name (pravell4 or pravell6); sets u, left,
# top, right, bottom (in the view) and board_x, board_y (on the screen). For
# a CHECK: sets WHY.
board_at_layout() {
  local shot=$1 x=$2 vtop=$3 vw=$4 vh=$5 row col red slots centre bar
  read -r _ u _ left top right bottom < <("$planner" layout "${name#pravell}" "$vw" "$vh")
  board_x=$((x + left)) board_y=$((vtop + top))
  row=$((vtop + vh / 2)) col=$((board_x + 5 * u))
  ((left >= 1 && top >= 1 && right <= vw && bottom <= vh)) ||
    { WHY="the layout $left,$top to $right,$bottom leaves the ${vw}x${vh} view"; return 1; }
  read -r red _ < <(first_colour "$shot" $((board_x - 40)) "$row" 401 right 255,0,0) ||
    { WHY="no board frame on row $row"; return 1; }
  ((red == board_x - 1)) || { WHY="the board's left edge is at $((red + 1)), the layout says $board_x"; return 1; }
  read -r red _ < <(first_colour "$shot" $((x + right - 10)) "$row" 40 right 255,0,0) ||
    { WHY="no right board edge on row $row"; return 1; }
  ((red == x + right - 2)) || { WHY="the board's right edge is at $red, the layout says $((x + right - 2))"; return 1; }
  read -r _ red < <(first_colour "$shot" "$col" "$vtop" 401 down 255,0,0) ||
    { WHY="no board frame on column $col"; return 1; }
  ((red == board_y - 1)) || { WHY="the board's top edge is at $((red + 1)), the layout says $board_y"; return 1; }
  read -r _ red < <(first_colour "$shot" "$col" $((vtop + vh - 1)) 401 up 255,0,0) ||
    { WHY="no bottom board edge on column $col"; return 1; }
  ((red == vtop + bottom - 1)) || { WHY="the board's bottom edge is at $red, the layout says $((vtop + bottom - 1))"; return 1; }
  [[ $name == pravell4 ]] && slots=18 centre=9 || slots=37 centre=19
  bar=$((board_x + (79 * u - (3 * u / 2) * slots) / 2 + centre * (3 * u / 2)))
  has_colour "$shot" "$bar" $((board_y + 3 * u - 12)) "92,92,92" "the guide's centre bar"
}

# box_centred SHOT FX FY FW FH VIEW_TOP: on Wayland a box of ours stands
# inside the frame's window: its grey face below the view's top row, a caption
# bar of at least 12 rows in one colour right above it, the two together
# centred (within 3 pixels) over the frame FW x FH at (FX, FY). Sets BOX
# (WxH+X+Y, caption included); for a CHECK, sets WHY.
box_centred() {
  local shot=$1 fx=$2 fy=$3 fw=$4 fh=$5 vtop=$6 face bx by bw bh cap_top caption dx dy
  face=$(convert "$shot" -crop ${fw}x$((fy + fh - vtop))+$fx+$vtop +repage \
    -fill black +opaque '#EFEFEF' -format '%@' info: 2>/dev/null)
  [[ "$face" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || { WHY="no box face"; return 1; }
  bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=$((BASH_REMATCH[3] + fx)) by=$((BASH_REMATCH[4] + vtop))
  ((bw > 100 && bh > 40)) || { WHY="no box: a face of ${bw}x${bh}"; return 1; }
  caption=$(pixel "$shot" $((bx + 4)) $((by - 1)))
  [[ "$caption" != "239,239,239" && "$caption" != "255,255,255" ]] ||
    { WHY="no caption bar above the box at $bx,$by"; return 1; }
  cap_top=$by
  while [[ $(pixel "$shot" $((bx + 4)) $((cap_top - 1))) == "$caption" ]]; do cap_top=$((cap_top - 1)); done
  ((by - cap_top >= 12)) || { WHY="no caption bar above the box at $bx,$by"; return 1; }
  BOX="${bw}x$((by + bh - cap_top))+$bx+$cap_top"
  dx=$((2 * bx + bw - 2 * fx - fw)) dy=$((cap_top + by + bh - 2 * fy - fh))
  ((dx >= -6 && dx <= 6 && dy >= -6 && dy <= 6)) ||
    { WHY="the box $BOX is off the frame's centre by $((dx / 2)),$((dy / 2))"; return 1; }
}

# caption_only SHOT: the caption bar of the box found by box_centred shows
# nothing at its right end, where a title bar would have its buttons.
caption_only() {
  [[ "$BOX" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
  local w=${BASH_REMATCH[1]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  (($(convert "$1" -crop 40x10+$((x + w - 45))+$((y + 2)) -unique-colors txt:- | awk 'NR > 1' | wc -l) == 1)) ||
    fail "the box's caption bar has buttons"
}

# find_board SHOT [RATIO]: the board's top-left corner on the screen, in
# device pixels, from its red frame (2 logical pixels centred on the edge, so
# it starts one logical pixel outside the board); sets LEFT and TOP.
find_board() {
  local shot=$1 ratio=${2:-1} x y
  read -r x _ < <(first_colour "$shot" 0 $((500 * ratio)) $((100 * ratio + 1)) right 255,0,0) ||
    fail "no board on the screen"
  LEFT=$((x + ratio))
  read -r _ y < <(first_colour "$shot" $((LEFT + 100 * ratio)) 0 $((300 * ratio + 1)) down 255,0,0) ||
    fail "no board on the screen"
  TOP=$((y + ratio))
}

# send_keys KEY...: types the keys, named as xdotool (and xkbcommon) name
# them, on whatever window has the keyboard. A compositor's script replaces it.
send_keys() { xdotool key --delay 60 "$@"; }

# menu_keys MENU ITEM: Alt+MENU opens one of the frame's menus with send_keys
# and, once the screen shows it open, ITEM picks its item; again if a busy
# machine lost the keys. The screen is watched in MENU_REGION (WxH+X+Y, the
# frame's menu bar and what opens below it), away from a panel's clock.
menu_keys() {
  local attempt i diff
  for attempt in 1 2 3; do
    screenshot "$E2E_TMP/menu-before.png"
    send_keys "alt+$1"
    for i in $(seq 1 25); do
      sleep 0.2
      screenshot "$E2E_TMP/menu-after.png"
      diff=$(compare -metric AE -extract "$MENU_REGION" "$E2E_TMP/menu-before.png" "$E2E_TMP/menu-after.png" null: 2>&1 || true)
      if [[ "${diff%% *}" != 0 ]]; then
        send_keys "$2"
        return 0
      fi
    done
    send_keys Escape
  done
  cp "$E2E_TMP/menu-after.png" "$E2E_TMP/shot.png" 2>/dev/null || true
  fail "Alt+$1 opened no menu"
}

# exit_by_keys PID: File > Exit typed with send_keys (see menu_keys): the
# program ends with status 0, having printed nothing.
exit_by_keys() {
  local attempt
  for attempt in 1 2 3; do
    menu_keys f x
    # A loaded machine may take seconds to end the program.
    wait_exit "$1" 15 && break
  done
  kill -0 "$1" 2>/dev/null && fail "File > Exit did not end the program"
  [[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
  [[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
}

# play_plan PLAN LEFT TOP [keys]: plays a plan of plan_game with real input on
# a board whose top-left corner is at (LEFT, TOP) on the screen: each drop must
# recolour the lines as planned, a held press on a line shows the marker arrow
# until the release, and the last drop shows the solved star. With "keys" the
# drops are made with the keyboard alone, and its mark must show.
play_plan() {
  local plan=$1 origin_x=$2 origin_y=$3 by=${4:-mouse} verb a b c d
  while read -r verb a b c d; do
    [[ "$by" == keys && ( "$verb" == drop || "$verb" == inspect ) ]] && continue
    [[ "$by" != keys && ( "$verb" == keys || "$verb" == mark ) ]] && continue
    case "$verb" in
      keys)
        # shellcheck disable=SC2086  # one key name a word
        send_keys $a $b $c $d
        ;;
      mark)
        await_colour $((origin_x + a)) $((origin_y + b)) "0,0,0" "the keyboard's mark after the first key"
        ;;
      drop)
        xdotool mousemove $((origin_x + a)) $((origin_y + b)) mousedown 1
        sleep 0.15
        xdotool mousemove $((origin_x + c)) $((origin_y + d)) mouseup 1
        ;;
      expect)
        await_colour $((origin_x + a)) $((origin_y + b)) "$c" "a line's colour after the drops"
        ;;
      inspect)
        xdotool mousemove $((origin_x + a)) $((origin_y + b)) mousedown 1
        await_colour $((origin_x + c)) $((origin_y + d)) "0,0,0" "the marker's tip while the button is held"
        await_colour $((origin_x + c)) $((origin_y + d + 5)) "0,0,0" "the marker's shaft"
        xdotool mouseup 1
        await_colour $((origin_x + c)) $((origin_y + d)) "255,255,255" "the marker after the release"
        ;;
      solved)
        await_colour $((origin_x + a)) $((origin_y + b)) "255,0,0" "the red fill of the solved star"
        cp "$E2E_TMP/await.png" "${E2E_KEEP:-/dev/null}" 2>/dev/null || true
        ;;
    esac
  done <"$plan"
  grep -q '^solved' "$plan" || fail "the plan did not solve the star"
}

# start_openbox: openbox as the window manager, with a 32-pixel strip reserved
# at the top as a desktop panel would; returns once it manages the screen.
start_openbox() {
  sed 's#<top>0</top>#<top>32</top>#' /etc/xdg/openbox/rc.xml >"$E2E_TMP/openbox-rc.xml"
  grep -q '<top>32</top>' "$E2E_TMP/openbox-rc.xml" || fail "no margins setting in openbox's rc.xml"
  openbox --config-file "$E2E_TMP/openbox-rc.xml" >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 100); do
    [[ $(xprop -root _NET_WORKAREA 2>/dev/null) == *", 32, "* ]] && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

# two_pages_in_preview: File > Print Preview typed with send_keys, its Two
# Pages (Alt+T), and Esc, each watched on the screen with `screenshot` (a
# slow program, a sanitizer build's, may miss a key sent before it is ready:
# each is sent again until the screen shows it); MENU_REGION as menu_keys
# wants it.
two_pages_in_preview() {
  local i changed=0
  pixels_apart() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{printf "%d", $1}' || true; }
  preview_up() {
    changed=$(pixels_apart "$E2E_TMP/board.png" "$1")
    ((changed > 100000)) || { WHY="the screen is as before ($changed pixels changed)"; return 1; }
  }
  # The board as it stands, every box gone, for the preview to be told from.
  await_settled 20
  cp "$E2E_TMP/shot.png" "$E2E_TMP/board.png"
  menu_keys f v
  await_screen "the print preview" preview_up 30
  await_settled 20
  cp "$E2E_TMP/shot.png" "$E2E_TMP/one-page.png"
  for i in 1 2 3; do
    send_keys alt+t
    for _ in $(seq 1 25); do
      sleep 0.2
      screenshot "$E2E_TMP/shot.png"
      changed=$(pixels_apart "$E2E_TMP/one-page.png" "$E2E_TMP/shot.png")
      ((changed > 1000)) && break 2
    done
  done
  ((changed > 1000)) || fail "Two Pages (Alt+T) changed nothing in the preview"
  await_settled 20
  for i in $(seq 1 10); do
    send_keys Escape
    sleep 1
    screenshot "$E2E_TMP/shot.png"
    preview_up "$E2E_TMP/shot.png" || return 0
  done
  fail "Esc did not close the preview"
}

# plant_profile_temporaries FOLDER NAME [COMMAND PREFIX...]: beside the
# profile NAME.ini in FOLDER, a stray temporary file of a killed write
# (.NAME.ini.Ab12Cd) and one that another program's write holds its lock on
# (.NAME.ini.Ef34Gh, flock standing in for it, run through the prefix, such as
# runuser, so that the files are its user's); sets HOLDER.
plant_profile_temporaries() {
  local folder=$1 name=$2
  shift 2
  "$@" mkdir -p "$folder"
  "$@" touch "$folder/.$name.ini.Ab12Cd" "$folder/.$name.ini.Ef34Gh"
  # The lock held by the process that HOLDER names, so that ending it lets go.
  "$@" bash -c 'exec 9>>"$1" && flock 9 && exec sleep 600' _ "$folder/.$name.ini.Ef34Gh" >/dev/null 2>&1 &
  HOLDER=$!
  E2E_PIDS+=($HOLDER)
}

# planted_temporaries_sorted FOLDER NAME: the stray is gone, the held one stays.
planted_temporaries_sorted() {
  [[ ! -e "$1/.$2.ini.Ab12Cd" ]] || fail "the stray temporary file of a killed write is still there"
  [[ -e "$1/.$2.ini.Ef34Gh" ]] || fail "the temporary file another program is writing was removed"
}

# ended_for_lost_compositor PROFILE WHAT: the program (PID) ended with status
# 1 and one line about the lost display, the two pages chosen saved in
# PROFILE, and no temporary file of it left but the one planted as held.
ended_for_lost_compositor() {
  local profile=$1 what=$2 folder name left
  folder=$(dirname "$profile") name=$(basename "$profile")
  wait_exit "$PID" 20 || fail "$what: the program did not end when its compositor went away"
  [[ "$EXIT_STATUS" == 1 ]] || fail "$what: status $EXIT_STATUS after the compositor went away, not 1"
  [[ $(wc -l <"$E2E_TMP/out.log") == 1 ]] && grep -q "connection to the display was lost" "$E2E_TMP/out.log" ||
    fail "$what: expected one line about the lost display, got: $(head -5 "$E2E_TMP/out.log")"
  grep -qx "PreviewPages=2" "$profile" 2>/dev/null || fail "$what: the choice was not saved: $(cat "$profile" 2>&1)"
  left=$(find "$folder" -name ".$name.*" ! -name "*.Ef34Gh")
  [[ -z "$left" ]] || fail "$what: a temporary file was left: $left"
  echo "$what: status 1, the choice saved, no temporary file left"
}

