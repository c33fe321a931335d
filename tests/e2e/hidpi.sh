#!/usr/bin/env bash
# A screen with two device pixels per logical pixel (QT_SCALE_FACTOR=2): the
# board keeps its logical layout but is drawn with device pixels, so edges are
# sharp (no colour on the screen that the game did not draw), and holding the
# button on a line still marks its bar. With a fractional RATIO (1.25, 1.5)
# the whole board is checked for sharp edges the same way.
# Usage: hidpi.sh PROGRAM PLAN_GAME [RATIO]
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
ratio=${3:-2}

palette="255,255,255 92,92,92 0,0,0 255,0,0 255,255,0"
if [[ $title == Pravell4 ]]; then
  palette+=" 102,255,102 0,255,0 0,151,0 140,140,255 0,0,255 0,0,151 255,162,255 255,60,255 255,111,111 255,179,179 255,125,0 255,157,68 255,190,132 255,255,85"
else
  palette+=" 151,255,151 102,255,102 49,255,49 0,255,0 0,200,0 0,151,0 179,179,255 140,140,255 102,102,255 0,0,255 0,0,200 0,0,151 255,202,255 255,162,255 255,115,255 255,60,255 255,0,255 202,0,202 219,0,0 255,66,66 255,111,111 255,140,140 255,179,179 219,104,0 255,125,0 255,142,40 255,157,68 255,171,96 255,190,132 225,225,0 255,255,55 255,255,85 255,255,115"
fi

if [[ "$ratio" != 2 ]]; then
  # A logical screen of 1280x1024 at the given ratio.
  size=$(awk -v r="$ratio" 'BEGIN { printf "%dx%d", 1280 * r, 1024 * r }')
  start_xvfb 24 "$size"
  launch_at "$stamp" "$program" "$title" QT_SCALE_FACTOR="$ratio"
  shot="$E2E_TMP/shot.png"  # taken once the screen settled
  width=${size%x*} height=${size#*x}
  # The red frame's outermost columns on the middle row and rows on the middle column.
  reds() { convert "$shot" -crop "$1" +repage txt:- | awk -F'[,:]' '/#FF0000/ {print $'"$2"'}' | sort -n | sed -n '1p;$p'; }
  read -r x0 x1 < <(reds "${width}x1+0+$((height / 2))" 1 | paste -sd' ')
  [[ -n "$x0" && -n "$x1" ]] || fail "no board on the screen"
  read -r y0 y1 < <(reds "1x${height}+$(((x0 + x1) / 2))+0" 2 | paste -sd' ')
  [[ -n "$y0" && -n "$y1" ]] || fail "no board on the screen"
  echo "board frame $x0,$y0 to $x1,$y1 at ratio $ratio"
  convert "$shot" -crop "$((x1 - x0 - 8))x$((y1 - y0 - 8))+$((x0 + 4))+$((y0 + 4))" -unique-colors txt:- |
    awk 'NR > 1 {print $2}' | tr -d '()' | awk -F, '{printf "%d,%d,%d\n", $1, $2, $3}' >"$E2E_TMP/colours"
  while read -r c; do
    [[ " $palette " == *" $c "* ]] || fail "colour $c inside the board: a blended edge at ratio $ratio"
  done <"$E2E_TMP/colours"
  echo "PASS: $name draws sharp at device pixel ratio $ratio ($(wc -l <"$E2E_TMP/colours") colours, all the game's)"
  exit 0
fi

start_xvfb 24 2560x2048
launch_at "$stamp" "$program" "$title" QT_SCALE_FACTOR=2
shot="$E2E_TMP/board.png"
cp "$E2E_TMP/shot.png" "$shot"  # taken once the screen settled
find_board "$shot" 2
left=$LEFT top=$TOP
u=16  # the logical client is 1280 wide

# Every colour along a row through the guide and a row through the star is one
# the game draws: no blended edge pixels.
for row in $((top + 2 * (u + 4))) $((top + 2 * (29 * u - 3))) $((top + 2 * (29 * u - 80))); do
  convert "$shot" -crop "2528x1+$left+$row" -unique-colors txt:- | awk 'NR > 1 {print $2}' |
    tr -d '()' | awk -F, '{printf "%d,%d,%d\n", $1, $2, $3}' >"$E2E_TMP/colours"
  while read -r c; do
    [[ " $palette " == *" $c "* ]] || fail "colour $c on row $row: a blended edge"
  done <"$E2E_TMP/colours"
done

# Inspection at double density: the marker goes under the bar whose colour
# the pressed line has. (Only the line's place is taken from the plan.)
"$planner" "${name#pravell}" "$seed" "$u" >"$E2E_TMP/plan"
read -r _ a b _ _ < <(grep '^inspect' "$E2E_TMP/plan")
colour=$(pixel "$shot" $((left + 2 * a)) $((top + 2 * b)))
[[ $title == Pravell4 ]] && size=18 || size=37
origin=$(((79 * u - (3 * u / 2) * size) / 2))  # guide slot 0 from the board's left, logical
mapfile -t guide < <(row_colours "$shot" "$left" $((top + 2 * (u + 4))) $((2 * 79 * u)))
bar=""
for j in $(seq 1 $((size - 1))); do
  x=$((origin + j * (3 * u / 2)))
  [[ "${guide[2 * x]}" == "$colour" ]] && { bar=$x; break; }
done
[[ -n "$bar" ]] || fail "the line's colour $colour is on no bar"
xdotool mousemove $((left + 2 * a)) $((top + 2 * b)) mousedown 1
await_colour $((left + 2 * bar)) $((top + 2 * 5 * u)) "0,0,0" "the marker's tip"
await_colour $((left + 2 * bar + 1)) $((top + 2 * 5 * u + 1)) "0,0,0" "the tip is a 2x2 block"
xdotool mouseup 1
await_colour $((left + 2 * bar)) $((top + 2 * 5 * u)) "255,255,255" "the marker after the release"
echo "PASS: $name draws sharp at device pixel ratio 2 and inspects lines"
