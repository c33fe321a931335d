#!/usr/bin/env bash
# The start sound reaches a real audio server: a PulseAudio null sink's monitor
# records the chime while the program starts. Usage: sound.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
name=$(basename "$program")

start_pulse
start_xvfb 24
parec -d nul.monitor --file-format=wav "$E2E_TMP/rec.wav" &
rec=$!
E2E_PIDS+=($rec)
sleep 0.5
"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_PIDS+=($!)
sleep 3.5
kill "$rec"
wait "$rec" 2>/dev/null || true
stats=$(sox "$E2E_TMP/rec.wav" -n stat 2>&1)
peak=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")
echo "recorded: peak $peak, rms $rms"
awk -v p="$peak" -v r="$rms" 'BEGIN { exit !(p > 0.2 && r > 0.01) }' || fail "no start sound arrived (peak $peak, rms $rms)"
echo "PASS: $name plays its start sound"
