#!/usr/bin/env bash
# Start-up, memory and the command line's print against their floors, side by
# side in one process tree, rounds interleaved:
#   - start-up: from the fork to the last change of the screen before it
#     settles (X DAMAGE, bench/xready.c), wall and CPU (all threads), the CPU
#     two seconds after that (what the start left for later: the start sound
#     playing), and the peak memory (VmHWM), of pravell4 and pravell6 against
#     a bare Qt window and the bare window under a message box with the
#     welcome text, at 1280x1024 and 3840x2160, without a window manager and
#     under openbox, without a sound server and with one (the start sound
#     then really plays; the bare window under the box then also plays the
#     same sound through the programs' sound thread, a floor that shows what
#     the sound library costs apart from the rest);
#   - the peak memory once the print preview is open;
#   - "pravell4 /p FILE" against "lp" of a page of the same kind plus the
#     wait until CUPS reports that job completed (needs the cups-pdf queue
#     as the default printer: scripts/start-test-services.sh).
# Prints Markdown tables. Start-up ratios are taken round by round (each
# program against the floor started just before it), then their median with
# the interquartile range beside it, so that a noisy moment moves one ratio,
# not the verdict; the other tables' ratios are of medians. Quote ratios, not
# times: the machines are shared.
#
#   bench/startup_compare.sh [BUILD_DIR] [ROUNDS]
# SIZES, DESKTOPS, SOUNDS (off on) and PARTS (start preview print) narrow it
# down.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
source tests/e2e/lib.sh

xready="$E2E_TMP/xready"
cc -O2 -o "$xready" bench/xready.c -lX11 -lXext -lXdamage -lXtst || fail "xready does not build"

command_for() {
  case $1 in
  bare) echo "$build/bench/bare_window" ;;
  bare+welcome) echo "$build/bench/bare_window --welcome" ;;
  bare+welcome+sound) echo "$build/bench/bare_window --welcome --sound" ;;
  *) echo "$build/app/$1" ;;
  esac
}

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# per_round A B: the median of the ratios A[i] / B[i] of two lists of the same
# rounds, and their interquartile range: "1.04 (0.98-1.09)".
per_round() {
  paste <(tr ' ' '\n' <<<"$1" | grep -v '^$') <(tr ' ' '\n' <<<"$2" | grep -v '^$') |
    awk '$2 > 0 {print $1 / $2}' | sort -g | awk '
      function at(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return (f >= NR) ? a[NR] : a[f] + (i - f) * (a[f + 1] - a[f]) }
      {a[NR] = $1} END { if (NR) printf "%.2f (%.2f-%.2f)", at(0.5), at(0.25), at(0.75) }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

stop_desktop() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  E2E_PIDS=()
}

# The peak memory of a program with its print preview open.
preview_peak_kb() {
  local program=$1 title="Pravell${1#pravell}" kb
  start_program "$title" "$build/app/$program"
  # File > Print Preview from the keyboard: the menu bar stands anywhere.
  xdotool key --window "$WIN" alt+f
  sleep 0.3
  xdotool key v
  wait_window "Print Preview\$" 20 >/dev/null || fail "$program opened no preview"
  await_settled
  kb=$(awk '/VmHWM/ {print $2}' "/proc/$PID/status")
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  echo "$kb"
}

echo "| screen | desktop | sound server | program | wall (ms) | CPU (ms) | CPU 2 s later (ms) | peak memory (MiB) | wall / bare+welcome | CPU / bare+welcome | CPU 2 s later / bare+welcome | memory / bare | CPU / bare+welcome+sound | memory / bare+welcome+sound |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
preview_rows=()
sizes=(${SIZES:-1280x1024 3840x2160})
desktops=(${DESKTOPS:-none openbox})
sounds=(${SOUNDS:-off on})
parts=" ${PARTS:-start preview print} "
# The start-up rounds give the preview its bare window's peak as a base.
[[ $parts == *" start "* || $parts == *" preview "* ]] || sizes=()
for size in "${sizes[@]}"; do
  for desktop in "${desktops[@]}"; do
    start_xvfb 24 "$size"
    [[ $desktop == openbox ]] && start_openbox
    for sound in "${sounds[@]}"; do
      floors=(bare bare+welcome)
      [[ $sound == on ]] && start_pulse && floors+=(bare+welcome+sound)
      programs=("${floors[@]}" pravell4 pravell6)
      declare -A wall=() cpu=() later=() peak=()
      for round in $(seq 1 "$rounds"); do
        for name in "${programs[@]}"; do
          # shellcheck disable=SC2046
          read -r ready _ _ _ hwm _ ready_cpu _ after_cpu < <(XREADY_AFTER_MS=2000 "$xready" 2000 - -- $(command_for "$name"))
          wall[$name]+="$ready "
          cpu[$name]+="$ready_cpu "
          later[$name]+="$after_cpu "
          peak[$name]+="$hwm "
        done
      done
      base_kb=$(median <<<"${peak[bare]}")
      sound_kb=
      [[ $sound == on ]] && sound_kb=$(median <<<"${peak[bare+welcome+sound]}")
      for name in "${programs[@]}"; do
        w=$(median <<<"${wall[$name]}") c=$(median <<<"${cpu[$name]}") l=$(median <<<"${later[$name]}")
        k=$(median <<<"${peak[$name]}")
        echo "| $size | $desktop | $sound | $name | $w | $c | $l | $(mib "$k") |" \
          "$(per_round "${wall[$name]}" "${wall[bare+welcome]}") |" \
          "$(per_round "${cpu[$name]}" "${cpu[bare+welcome]}") |" \
          "$(per_round "${later[$name]}" "${later[bare+welcome]}") | $(ratio "$k" "$base_kb") |" \
          "$(per_round "${cpu[$name]}" "${cpu[bare+welcome+sound]:-}") | ${sound_kb:+$(ratio "$k" "$sound_kb")} |"
      done
      if [[ $sound == on ]]; then
        stop_pulse
        E2E_PULSE=
        for _ in $(seq 1 50); do pulseaudio --check 2>/dev/null || break; sleep 0.1; done
      fi
    done
    for program in pravell4 pravell6; do
      [[ $parts == *" preview "* ]] || continue
      kb=$(preview_peak_kb "$program")
      preview_rows+=("| $size | $desktop | $program | $(mib "$kb") | $(ratio "$kb" "$base_kb") |")
    done
    stop_desktop
  done
done

echo
echo "| screen | desktop | program | peak memory with the print preview open (MiB) | / bare |"
echo "|---|---|---|---|---|"
printf '%s\n' "${preview_rows[@]}"

echo
[[ $parts == *" print "* ]] || exit 0
if ! lpstat -d 2>/dev/null | grep -q ': PDF$'; then
  echo "(no cups-pdf queue as the default printer: /p not measured)"
  exit 0
fi
PDF_DIR=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
mkdir -p "$PDF_DIR"
start_xvfb 24
echo >"$E2E_TMP/notes.txt"
# A page of the kind /p sends, from the queue's own output of one.
touch "$E2E_TMP/marker"
"$build/app/pravell4" /p "$E2E_TMP/notes.txt" >/dev/null 2>&1 || fail "/p did not print"
page=$(wait_new_pdf "$E2E_TMP/marker") || fail "the queue wrote no page"
cp "$page" "$E2E_TMP/page.pdf"

seconds() { date +%s.%N; }
lp_and_wait() {
  local id
  id=$(lp -d PDF "$E2E_TMP/page.pdf" | awk '{print $4}')
  until lpstat -W completed -o PDF 2>/dev/null | grep -q "^$id "; do sleep 0.005; done
}
declare -A took=()
for round in $(seq 1 "$rounds"); do
  start=$(seconds)
  "$build/app/pravell4" /p "$E2E_TMP/notes.txt" >/dev/null 2>&1
  took[p]+="$(awk -v a="$start" -v b="$(seconds)" 'BEGIN { print (b - a) * 1000 }') "
  start=$(seconds)
  lp_and_wait
  took[lp]+="$(awk -v a="$start" -v b="$(seconds)" 'BEGIN { print (b - a) * 1000 }') "
done
p_ms=$(median <<<"${took[p]}")
lp_ms=$(median <<<"${took[lp]}")
echo "| print | wall (ms) | / lp + wait |"
echo "|---|---|---|"
echo "| pravell4 /p FILE | $p_ms | $(ratio "$p_ms" "$lp_ms") |"
echo "| lp + wait until completed ($(stat -c %s "$E2E_TMP/page.pdf") bytes of PDF) | $lp_ms | 1.00 |"
