#!/usr/bin/env bash
# What asking the desktop portal for the colour scheme costs at start:
# pravell4's start (bench/xready.c: fork to the screen's last change, settle
# 1500 ms) on a session bus with a portal that answers (as Debian 12's does,
# tests/e2e/stand_in_portal.py) against no session bus at all, rounds
# interleaved, on Xvfb 1920x1080 without a window manager. Prints each round
# and the median of the per-round ratios with its interquartile range.
#   bench/colour_scheme_startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
if [[ -z "${E2E_IN_SESSION:-}" ]]; then
  exec env E2E_IN_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
rounds=${2:-15}
source tests/e2e/lib.sh
xready="$E2E_TMP/xready"
cc -O2 -o "$xready" bench/xready.c -lX11 -lXext -lXdamage -lXtst || fail "xready does not build"
start_xvfb 24 1920x1080
/usr/bin/python3 tests/e2e/stand_in_portal.py light >"$E2E_TMP/portal.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 50); do grep -qs '^ready' "$E2E_TMP/portal.log" && break; sleep 0.1; done
bus=$DBUS_SESSION_BUS_ADDRESS
# ready_ms [ENV ARGS]: one start, with the environment env(1) makes of ARGS.
ready_ms() {
  env "$@" "$xready" 1500 - -- "$build/app/pravell4" | awk '{print $1}'
  pkill -f "$build/app/pravell4" || true
  sleep 0.3
}
: >"$E2E_TMP/ratios"
echo "round  portal_ms  no_bus_ms  ratio"
for r in $(seq 1 "$rounds"); do
  a=$(ready_ms DBUS_SESSION_BUS_ADDRESS="$bus")
  b=$(ready_ms -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR=/nonexistent)
  awk -v r="$r" -v a="$a" -v b="$b" 'BEGIN { printf "%5d  %9.1f  %9.1f  %5.2f\n", r, a, b, a / b }'
  awk -v a="$a" -v b="$b" 'BEGIN { print a / b }' >>"$E2E_TMP/ratios"
done
sort -n "$E2E_TMP/ratios" | awk '{v[NR] = $1} END {
  printf "ratio (portal / no bus), %d rounds: median %.2f, IQR %.2f-%.2f\n", NR, v[int((NR + 1) / 2)], v[int(NR / 4) + 1], v[int(3 * NR / 4)] }'
