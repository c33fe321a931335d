#!/usr/bin/env bash
# Installs what is needed, builds everything, and runs every test: first the
# suites and a scripted end-to-end session of a build with AddressSanitizer
# and UBSan (LeakSanitizer included), then the suites and sessions of a build
# with ThreadSanitizer, a short run of each fuzz target, and all suites and
# end-to-end tests of the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The folders depend on each other one way, the platform's layers in order.
scripts/check-layers.py
# Every text is in the catalogue, and every language translates all of them.
scripts/check-catalogue.py
# Warnings are errors here, as in CI.
scripts/build.sh -DPRAVELL_WERROR=ON
scripts/start-test-services.sh

echo "== sanitizer build"
# The suites on the framework layer, a binary per layer.
OFFSCREEN_SUITES=(framework_tests view_tests print_tests app_tests)
ASAN_DIR=${ASAN_DIR:-build-asan}
cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRAVELL_SANITIZE=ON -DPRAVELL_BUILD_BENCH=OFF \
  -DPRAVELL_WERROR=ON >/dev/null
cmake --build "$ASAN_DIR" --target core_tests "${OFFSCREEN_SUITES[@]}" plan_game pravell4 pravell6
(
  export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export PRAVELL_STORM_STEPS=3000
  "$ASAN_DIR/tests/core_tests" --gtest_brief=1
  for suite in "${OFFSCREEN_SUITES[@]}"; do
    QT_QPA_PLATFORM=offscreen "$ASAN_DIR/tests/$suite" --gtest_brief=1
  done
  for program in pravell4 pravell6; do
    status=0
    E2E_EXIT=1 bash tests/e2e/play.sh "$ASAN_DIR/app/$program" "$ASAN_DIR/tests/plan_game" print || status=$?
    if [[ $status == 77 ]]; then  # no PDF printer here: the session without printing
      E2E_EXIT=1 bash tests/e2e/play.sh "$ASAN_DIR/app/$program" "$ASAN_DIR/tests/plan_game"
    elif [[ $status != 0 ]]; then
      exit "$status"
    fi
    # The display killed under the running program: no teardown under a
    # half-gone toolkit, nothing used after it was freed.
    bash tests/e2e/profile.sh "$ASAN_DIR/app/$program" lost_display
  done
)

echo "== thread sanitizer build"
# The CUPS job, the sound thread and the off-thread waits share state with
# the user interface. Qt itself is not built with ThreadSanitizer: its own
# threads synchronise in ways the sanitizer cannot see, so accesses made
# inside Qt's libraries are left out (ignore_noninstrumented_modules); every
# access our code makes is checked, and no report is suppressed.
TSAN_DIR=${TSAN_DIR:-build-tsan}
cmake -S . -B "$TSAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAVELL_TSAN=ON -DPRAVELL_BUILD_BENCH=OFF \
  -DPRAVELL_WERROR=ON >/dev/null
cmake --build "$TSAN_DIR" --target core_tests "${OFFSCREEN_SUITES[@]}" plan_game play_clips pravell4 pravell6
(
  reports=$(mktemp -d)
  trap 'rm -rf "$reports"' EXIT
  export TSAN_OPTIONS="ignore_noninstrumented_modules=1 log_path=$reports/report"
  export PRAVELL_STORM_STEPS=3000
  "$TSAN_DIR/tests/core_tests" --gtest_brief=1
  for suite in "${OFFSCREEN_SUITES[@]}"; do
    QT_QPA_PLATFORM=offscreen "$TSAN_DIR/tests/$suite" --gtest_brief=1
  done
  sessions=(
    "tests/e2e/sound.sh $TSAN_DIR/app/pravell4"
    "tests/e2e/sound_hung.sh $TSAN_DIR/app/pravell4 stopped"
    "tests/e2e/sound_hung.sh $TSAN_DIR/app/pravell6 killed"
    # A clip cut off by the next one: the user interface wakes the sound
    # thread out of the sound library's loop.
    "tests/e2e/sound_clips.sh $TSAN_DIR/tests/play_clips cut"
    # The compositor gone while the program saves a choice: more than one of
    # Qt's threads hears it, and one of them saves.
    "tests/e2e/weston.sh $TSAN_DIR/app/pravell4 $TSAN_DIR/tests/plan_game killed 2"
  )
  if lpstat -d 2>/dev/null | grep -q ': PDF$'; then  # sessions that print need the PDF queue
    sessions+=(
      "tests/e2e/play.sh $TSAN_DIR/app/pravell6 $TSAN_DIR/tests/plan_game print"
      "tests/e2e/cups_trouble.sh $TSAN_DIR/app/pravell4 hung"
      "tests/e2e/cups_trouble.sh $TSAN_DIR/app/pravell4 cut"
      "tests/e2e/cups_trouble.sh $TSAN_DIR/app/pravell4 mute"
    )
  fi
  for session in "${sessions[@]}"; do
    echo "-- $session"
    # shellcheck disable=SC2086  # each session is a command and its words
    E2E_EXIT=1 bash $session
  done
  if compgen -G "$reports/report*" >/dev/null; then
    cat "$reports"/report*
    echo "ThreadSanitizer found a data race" >&2
    exit 1
  fi
)

echo "== fuzz targets"
scripts/fuzz.sh

echo "== normal build"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
