#!/usr/bin/env bash
# Runs every fuzz target over its corpus in fuzz/corpus.
#   scripts/fuzz.sh                a fixed number of runs each (the test command's)
#   scripts/fuzz.sh SECONDS        each for that long; new inputs that reach
#                                  new code are merged into the corpus
# Builds the targets first (clang, libFuzzer, AddressSanitizer and UBSan).
# A finding stops the run with the input that caused it in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
cmake -S fuzz -B "$FUZZ_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
# Quiet unless it fails, and then with what the compiler said.
cmake --build "$FUZZ_DIR" >"$FUZZ_DIR/build.log" 2>&1 || { cat "$FUZZ_DIR/build.log"; exit 1; }
seconds=${1:-}
for target in profile_text command_line; do
  corpus=fuzz/corpus/$target
  found=$(mktemp -d)
  trap 'rm -rf "$found"' EXIT
  # A profile is at most 64 kB and one argument 128 kB: inputs as long as those.
  case $target in
    profile_text) max_len=66000 ;;
    command_line) max_len=140000 ;;
  esac
  options=(-max_len=$max_len -artifact_prefix="$FUZZ_DIR/$target-" -print_final_stats=1)
  if [[ -z $seconds ]]; then
    # Same seed, same inputs: the short run takes the same time every time.
    "$FUZZ_DIR/${target}_fuzz" "${options[@]}" -seed=1 -runs=30000 "$found" "$corpus" 2>"$found.log" ||
      { cat "$found.log"; exit 1; }
  else
    "$FUZZ_DIR/${target}_fuzz" "${options[@]}" -max_total_time="$seconds" "$found" "$corpus" 2>"$found.log" ||
      { cat "$found.log"; exit 1; }
    "$FUZZ_DIR/${target}_fuzz" -merge=1 "$corpus" "$found" 2>/dev/null
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^#[0-9]+.*DONE' "$found.log" |
    sed "s/^/$target: /"
  rm -rf "$found" "$found.log"
done
