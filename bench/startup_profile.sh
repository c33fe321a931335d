#!/usr/bin/env bash
# Where start-up spends its CPU, step by step, from the profiler: each program
# started ROUNDS times under `perf record` (call stacks unwound from DWARF, a
# sample per 0.1 ms of CPU), rounds interleaved, each run ended 1.5 s after
# its start, and every sample put to a step by bench/startup_steps.py. The
# floor (the bare Qt window under the welcome box) runs beside them.
#
#   bench/startup_profile.sh [BUILD_DIR] [ROUNDS] [OTHER_BUILD_DIR]
# With OTHER_BUILD_DIR, its pravell4 gets a column too (a build from before a
# change, say). SOUND=1 runs a sound server, so the start sound really plays;
# DESKTOP=openbox runs a window manager; KEEP=DIR keeps the samples there (startup_steps.py --show STEP lists the
# stacks it put to a step).
# The profiler's own cost inflates every figure alike; compare columns, and
# take the start-up's totals from bench/startup_compare.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
rounds=${2:-5}
other=${3:+$(cd "$3" && pwd)}
source tests/e2e/lib.sh
command -v perf >/dev/null || fail "perf is not installed (linux-perf)"

start_xvfb 24 "${SIZE:-1280x1024}"
[[ ${DESKTOP:-none} == openbox ]] && start_openbox
[[ ${SOUND:-0} == 1 ]] && start_pulse

declare -A commands=(
  [floor]="$build/bench/bare_window --welcome"
  [pravell4]="$build/app/pravell4"
  [pravell6]="$build/app/pravell6"
)
names=(floor pravell4 pravell6)
if [[ -n $other ]]; then
  commands[pravell4-other]="$other/app/pravell4"
  names+=(pravell4-other)
fi

for round in $(seq 1 "$rounds"); do
  for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    perf record -q --call-graph dwarf,16384 -F 10000 -o "$E2E_TMP/$name.data" -- \
      timeout -s TERM 1.5 ${commands[$name]} >/dev/null 2>&1 || true
    perf script -i "$E2E_TMP/$name.data" -F comm,pid,tid,time,period,ip,sym,dso 2>/dev/null >>"$E2E_TMP/$name.txt"
  done
done

[[ -n ${KEEP:-} ]] && mkdir -p "$KEEP" && cp "$E2E_TMP"/*.txt "$KEEP"/
columns=()
for name in "${names[@]}"; do columns+=("$name=$E2E_TMP/$name.txt"); done
python3 bench/startup_steps.py --runs "$rounds" "${columns[@]}"
echo
echo "($rounds rounds, milliseconds of CPU per start, all threads; Xvfb ${SIZE:-1280x1024}, $([[ ${DESKTOP:-none} == openbox ]] && echo openbox || echo "no window manager")$([[ ${SOUND:-0} == 1 ]] && echo ", a sound server"))"
