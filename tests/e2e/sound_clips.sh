#!/usr/bin/env bash
# What a listener hears of a clip, from a PulseAudio null sink's monitor: a
# clip shorter than what the server buffers before it plays is heard whole,
# and a clip playing is cut off by a newer one (in another format).
# Usage: sound_clips.sh PLAY_CLIPS short|cut
source "$(dirname "$0")/lib.sh"
play_clips=$1
mode=$2

start_pulse
raw=(-t raw -r 44100 -e signed -b 16 -c 2)
parec --latency-msec=20 -d nul.monitor --format=s16le --rate=44100 --channels=2 --raw >"$E2E_TMP/rec.raw" &
recorder=$!
E2E_PIDS+=($recorder)
sleep 0.3
"$play_clips" "$mode" >"$E2E_TMP/out.log" 2>&1 || fail "play_clips $mode ended with status $?"
kill "$recorder"
wait "$recorder" 2>/dev/null || true

# From the first sound to the last: both ends' silence trimmed.
heard=$(sox "${raw[@]}" "$E2E_TMP/rec.raw" -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse stat 2>&1 |
  awk '/Length \(seconds\)/ {print $3}')
echo "$mode: heard for ${heard:-0} s"
# The upper bounds leave room for a gap where a loaded machine kept the sound
# thread from writing in time.
case $mode in
short) low=0.25 high=0.6 ;;  # the 0.3 s tone, whole (not cut short, not played twice)
cut) low=0.2 high=1.5 ;;     # the 0.3 s one, after at most 0.4 s of the first (which a sink
                             # that takes a second at a time drops unheard); the first whole: 2.3 s
*) fail "no such mode: $mode" ;;
esac
awk -v s="${heard:-0}" -v l="$low" -v h="$high" 'BEGIN { exit !(s >= l && s <= h) }' ||
  fail "$mode: heard for ${heard:-0} s, not between $low and $high s"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "play_clips wrote: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $mode"
