#!/usr/bin/env bash
# The start sound reaches a real audio server: a PulseAudio null sink's monitor
# records while the program starts, until the chime is heard (or 10 s pass).
# With "first", the chime begins before the welcome box maps (sound_first.py).
# Usage: sound.sh PROGRAM [first]
source "$(dirname "$0")/lib.sh"
e2e_program "$1"

start_pulse
start_xvfb 24
if [[ ${2:-} == first ]]; then
  python3 "$(dirname "$0")/sound_first.py" "$program" "$title" || fail "$name: see above"
  exit 0
fi
raw=(-t raw -r 44100 -e signed -b 16 -c 2)
parec -d nul.monitor --format=s16le --rate=44100 --channels=2 --raw >"$E2E_TMP/rec.raw" &
E2E_PIDS+=($!)
"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_PIDS+=($!)

# Heard: past the leading silence, a peak above 0.2 and an RMS above 0.01.
deadline=$((SECONDS + 10))
peak=0 rms=0
while ((SECONDS < deadline)); do
  sleep 0.25
  stats=$(sox "${raw[@]}" "$E2E_TMP/rec.raw" -n silence 1 0.01 1% stat 2>&1 || true)
  peak=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
  rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")
  awk -v p="${peak:-0}" -v r="${rms:-0}" 'BEGIN { exit !(p > 0.2 && r > 0.01) }' && break
done
echo "recorded: peak $peak, rms $rms"
awk -v p="${peak:-0}" -v r="${rms:-0}" 'BEGIN { exit !(p > 0.2 && r > 0.01) }' ||
  fail "no start sound arrived in 10 s (peak $peak, rms $rms)"
echo "PASS: $name plays its start sound"
