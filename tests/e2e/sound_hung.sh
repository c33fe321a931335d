#!/usr/bin/env bash
# A sound server that lets the program down: one that has stopped answering
# (SIGSTOP) before the program starts, or one killed while the start sound
# plays. The program shows its window and welcome box within seconds, plays
# on in silence, and File > Exit ends it at once with status 0.
# Usage: sound_hung.sh PROGRAM [stopped|killed]
source "$(dirname "$0")/lib.sh"
e2e_program "$1"
mode=${2:-stopped}

start_pulse
pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
# The server must go on again before the clean-up can stop it.
resume_pulse() { kill -CONT "$pulse_pid" 2>/dev/null || true; }
trap 'resume_pulse; e2e_cleanup' EXIT
[[ $mode == stopped ]] && kill -STOP "$pulse_pid"

start_xvfb 24
started=$SECONDS
launch "$program" "$title"
took=$((SECONDS - started))
echo "window and welcome box in $took s with the sound server $mode"
((took <= 5)) || fail "the start took $took s"
if [[ $mode == killed ]]; then
  # The start sound lasts longer than the welcome box takes to come.
  kill -KILL "$pulse_pid"
  E2E_PULSE=
  sleep 0.5
  kill -0 "$PID" 2>/dev/null || fail "the program ended with the sound server"
fi
exit_started=$SECONDS
exit_by_menu "$PID"
took=$((SECONDS - exit_started))
echo "File > Exit took $took s"
[[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
((took <= 3)) || fail "File > Exit took $took s"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -3 "$E2E_TMP/out.log")"
