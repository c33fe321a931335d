#!/usr/bin/env bash
# Start-up against a floor and against peers, in one run: the time from launch
# until the program's window is on the screen (under Xvfb, no window manager),
# and the peak resident memory a second later, for pravell4, pravell6, a bare Qt
# window (the floor) and two puzzles of Debian's sgt-puzzles package. Several
# rounds, interleaved; medians and ratios to the floor.
#
#   bench/startup_peers.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-7}

if [[ ! -x /usr/games/sgt-untangle ]]; then
  SUDO=(); [[ $(id -u) -ne 0 ]] && SUDO=(sudo)
  "${SUDO[@]}" apt-get install -y -qq sgt-puzzles >/dev/null
fi

source tests/e2e/lib.sh
start_xvfb 24

declare -A programs=(
  [pravell4]="$build/app/pravell4"
  [pravell6]="$build/app/pravell6"
  [bare-qt]="$build/bench/bare_window"
  [sgt-untangle]=/usr/games/sgt-untangle
  [sgt-flood]=/usr/games/sgt-flood
)
order=(bare-qt pravell4 pravell6 sgt-untangle sgt-flood)

# launch NAME: prints "milliseconds peak_kB" for one start.
launch() {
  local start end pid i kb
  start=$(date +%s%N)
  ${programs[$1]} >/dev/null 2>&1 &
  pid=$!
  for i in $(seq 1 2000); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.005
  done
  end=$(date +%s%N)
  sleep 1
  kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $kb"
}

declare -A times memory
for r in $(seq 1 "$rounds"); do
  for name in "${order[@]}"; do
    read -r ms kb < <(launch "$name")
    times[$name]+="$ms "
    memory[$name]+="$kb "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
floor_ms=$(median <<<"${times[bare-qt]}")
floor_kb=$(median <<<"${memory[bare-qt]}")
printf "%-14s %12s %10s %14s %10s\n" program "start ms" "x floor" "peak RSS MB" "x floor"
for name in "${order[@]}"; do
  ms=$(median <<<"${times[$name]}")
  kb=$(median <<<"${memory[$name]}")
  awk -v n="$name" -v ms="$ms" -v kb="$kb" -v fms="$floor_ms" -v fkb="$floor_kb" \
    'BEGIN { printf "%-14s %12.0f %10.2f %14.1f %10.2f\n", n, ms, ms / fms, kb / 1024, kb / fkb }'
done
echo "($rounds rounds, medians; Xvfb 1280x1024x24, no window manager)"
