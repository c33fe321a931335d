#!/usr/bin/env bash
# The long event storm: the sanitizer build's storm on both programs, in
# segments of 1,000 random events (mouse, keys, paints, resizes, commands),
# each segment a fresh program with a seed of its own, 100,000 events per
# program unless told otherwise. Every invariant is checked after every
# event; AddressSanitizer, UBSan and LeakSanitizer watch throughout.
#
# Then the end-to-end runs that showed rare faults once, repeated RUNS times
# (10 unless told; the test command keeps a few of each): Weston and sway
# killed under a program saving a choice (a temporary file left), a job ended
# while CUPS makes it, by each signal, the display and Cancel (a job left in
# the queue; RUNS / 5 rounds of all ten ends), and names typed into Print to
# File (files made where nobody asked; 5 x RUNS names). They need the normal
# build (scripts/build.sh) and, for printing, scripts/start-test-services.sh.
# Usage: scripts/soak.sh [EVENTS_PER_PROGRAM [RUNS]]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
segments=$(((events + 999) / 1000))
ASAN_DIR=${ASAN_DIR:-build-asan}
cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRAVELL_SANITIZE=ON -DPRAVELL_BUILD_BENCH=OFF \
  -DPRAVELL_WERROR=ON >/dev/null
cmake --build "$ASAN_DIR" --target app_tests >/dev/null
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export PRAVELL_STORM_STEPS=1000 PRAVELL_STORM_SEED=${PRAVELL_STORM_SEED:-random}
started=$SECONDS
QT_QPA_PLATFORM=offscreen "$ASAN_DIR/tests/app_tests" --gtest_filter='EventStorm.*' \
  --gtest_repeat="$segments" --gtest_brief=1 2>&1 | grep -E '^event storm|FAILED|ERROR|SUMMARY|Failure' |
  tee "$ASAN_DIR/soak.log" | awk '
    /steps$/ { next }
    /^event storm:/ {
      program = $3; sub(":", "", program)
      n[program]++; solved[program] += /solved at/
      for (i = 1; i <= NF; i++) if ($(i + 1) ~ /^(mouse|keys|paints|resizes|commands)/) {
        kind = $(i + 1); sub(/[,;]/, "", kind); total[program, kind] += $i
      }
      next
    }
    { print; bad = 1 }
    END {
      for (p in n) printf "%s: %d segments, %d solved; %d mouse, %d keys, %d paints, %d resizes, %d commands\n",
        p, n[p], solved[p], total[p, "mouse"], total[p, "keys"], total[p, "paints"], total[p, "resizes"],
        total[p, "commands"]
      exit bad
    }'
status=${PIPESTATUS[0]}
echo "soak: $((SECONDS - started)) s, status $status (log: $ASAN_DIR/soak.log)"

runs=${2:-10}
BUILD_DIR=${BUILD_DIR:-build}
repeated=(
  "tests/e2e/weston.sh $BUILD_DIR/app/pravell4 $BUILD_DIR/tests/plan_game killed $runs"
  "tests/e2e/weston.sh $BUILD_DIR/app/pravell6 $BUILD_DIR/tests/plan_game killed $runs"
  "tests/e2e/sway.sh $BUILD_DIR/app/pravell4 $BUILD_DIR/tests/plan_game killed $runs"
  "tests/e2e/sway.sh $BUILD_DIR/app/pravell6 $BUILD_DIR/tests/plan_game killed $runs"
  "tests/e2e/cups_trouble.sh $BUILD_DIR/app/pravell4 held $(((runs + 4) / 5))"
  "tests/e2e/print_to_file.sh $BUILD_DIR/app/pravell4 typed $((5 * runs))"
)
for run in "${repeated[@]}"; do
  echo "-- $run"
  result=0
  # shellcheck disable=SC2086  # each run is a command and its words
  bash $run >"$BUILD_DIR/soak-run.log" 2>&1 || result=$?
  grep -E '^(run|round|name) |PASS|FAIL|SKIP' "$BUILD_DIR/soak-run.log" || true
  [[ $result == 0 || $result == 77 ]] || status=1
done
echo "soak: $((SECONDS - started)) s in all, status $status"
exit "$status"
