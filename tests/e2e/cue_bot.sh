#!/usr/bin/env bash
# A game solved without colour: N writes each line's steps on it (on each of
# its segments where it has two, each checked to sit on its segment), and a
# bot (cue_bot.py) that reads only those steps from screenshots, never a
# colour, finds the hidden values and solves the star with real drags. The
# solved display must follow.
# Usage: cue_bot.sh PROGRAM PLAN_GAME
source "$(dirname "$0")/lib.sh"
e2e_program "$1" "$2"
command -v tesseract >/dev/null && /usr/bin/python3 -c "import PIL" 2>/dev/null ||
  { echo "SKIP: no tesseract or Pillow"; exit 77; }

start_xvfb 24
launch_at "$stamp" "$program" "$title"
find_board "$E2E_TMP/shot.png"
# The plan for the places on the board at its unit; the bot reads no more.
"$planner" "${name#pravell}" "$seed" 16 >"$E2E_TMP/plan"
xdotool key n
# Every label on its own segment (pravell6 draws each line as two); a few
# tries while the labels come up.
for try in 1 2 3 4 5; do
  out=$(/usr/bin/python3 "$(dirname "$0")/labels_on_lines.py" "$E2E_TMP/plan" "$LEFT" "$TOP" 2>&1) && break
  [[ $try == 5 ]] && fail "a step label is not on its segment: $out"
  sleep 0.3
done
echo "$out"
/usr/bin/python3 "$(dirname "$0")/cue_bot.py" "${name#pravell}" "$E2E_TMP/plan" "$LEFT" "$TOP" ||
  fail "the bot that reads the steps did not solve the star"
read -r _ x y < <(grep '^solved' "$E2E_TMP/plan")
await_colour $((LEFT + x)) $((TOP + y)) "255,0,0" "the red fill of the solved star"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program printed: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $name solved by a bot that read only the steps beside the lines"
