#!/usr/bin/env bash
# A sound server that has stopped answering (SIGSTOP): the program shows its
# window and welcome box within seconds, plays on in silence, and File > Exit
# ends it at once with status 0.
# Usage: sound_hung.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
name=$(basename "$program")
title="Pravell${name#pravell}"

start_pulse
pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
kill -STOP "$pulse_pid"
# The server must go on again before the clean-up can stop it.
resume_pulse() { kill -CONT "$pulse_pid" 2>/dev/null || true; }
trap 'resume_pulse; e2e_cleanup' EXIT

start_xvfb 24
started=$SECONDS
launch "$program" "$title"
took=$((SECONDS - started))
echo "window and welcome box in $took s with the sound server stopped"
((took <= 5)) || fail "the start took $took s"
exit_started=$SECONDS
exit_by_menu "$PID"
took=$((SECONDS - exit_started))
echo "File > Exit took $took s"
[[ "$EXIT_STATUS" == 0 ]] || fail "exit status $EXIT_STATUS"
((took <= 3)) || fail "File > Exit took $took s"
[[ ! -s "$E2E_TMP/out.log" ]] || fail "the program wrote: $(head -3 "$E2E_TMP/out.log")"
echo "PASS: $name with a sound server that does not answer"
