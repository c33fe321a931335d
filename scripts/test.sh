#!/usr/bin/env bash
# Installs what is needed, builds everything, and runs every test: the suites
# and end-to-end tests of the normal build, then the suites and a scripted
# end-to-end session of a build with AddressSanitizer and UBSan (LeakSanitizer
# included).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/start-test-services.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"

echo "== sanitizer build"
ASAN_DIR=${ASAN_DIR:-build-asan}
if [[ ! -f "$ASAN_DIR/build.ninja" ]]; then
  cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRAVELL_SANITIZE=ON -DPRAVELL_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$ASAN_DIR" --target core_tests platform_tests plan_game pravell4 pravell6
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export PRAVELL_STORM_STEPS=3000
"$ASAN_DIR/tests/core_tests"
QT_QPA_PLATFORM=offscreen "$ASAN_DIR/tests/platform_tests"
for program in pravell4 pravell6; do
  E2E_EXIT=1 bash tests/e2e/play.sh "$ASAN_DIR/app/$program" "$ASAN_DIR/tests/plan_game" print ||
    { status=$?; [[ $status == 77 ]] && E2E_EXIT=1 bash tests/e2e/play.sh "$ASAN_DIR/app/$program" "$ASAN_DIR/tests/plan_game" || exit $status; }
done
echo "sanitizer build: all suites and sessions passed"
