#!/usr/bin/env python3
"""The start sound begins before the welcome box maps.

    sound_first.py PROGRAM BOX_TITLE

Runs under a display and a sound server whose default sink is a null sink
"nul" (lib.sh's start_xvfb and start_pulse). Records the sink's monitor from
before the start, stamps every window mapped on the screen as the X server
reports it, and compares the moment the recording first carries the sound
with the moment the box (the top-level window titled BOX_TITLE) mapped, both
from the program's launch. The recording's clock errs late (what the
recorder holds back counts against the sound), the box's errs late by the
time to read X's report: both by milliseconds.
"""
import array
import os
import re
import subprocess
import shutil
import sys
import tempfile
import threading
import time

RATE = 44100
CHANNELS = 2
THRESHOLD = 0.05 * 32767  # well above silence, well below the chime


def main(program, box_title):
    record = os.path.join(tempfile.mkdtemp(prefix="pravell-first-"), "first.raw")
    recorder = subprocess.Popen(
        ["parec", "-d", "nul.monitor", "--format=s16le", f"--rate={RATE}", f"--channels={CHANNELS}", "--raw",
         "--latency-msec=5", record])
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                               text=True)
    maps = []  # (seconds since launch, window id)
    launched = [None]

    def watch():
        for line in watcher.stdout:
            m = re.search(r"MapNotify event.*", line)
            if m:
                stamp = time.monotonic()
                window = re.search(r"window (0x[0-9a-f]+)", next(watcher.stdout, ""))
                if window and launched[0] is not None:
                    maps.append((stamp - launched[0], window.group(1)))

    threading.Thread(target=watch, daemon=True).start()
    # The recording runs: the null sink plays silence in real time.
    deadline = time.monotonic() + 10
    while (not os.path.exists(record) or os.path.getsize(record) < RATE) and time.monotonic() < deadline:
        time.sleep(0.02)
    if time.monotonic() >= deadline:
        sys.exit("FAIL: nothing recorded from nul.monitor")
    frame_bytes = 2 * CHANNELS
    at_launch = os.path.getsize(record) // frame_bytes
    launched[0] = time.monotonic()
    game = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    box = None
    deadline = time.monotonic() + 10
    while box is None and time.monotonic() < deadline:
        time.sleep(0.1)
        for stamp, window in list(maps):
            name = subprocess.run(["xprop", "-id", window, "WM_NAME"], capture_output=True, text=True).stdout
            if f'"{box_title}"' in name:
                box = stamp
                break
    time.sleep(1.5)  # the chime's start has long been recorded
    game.kill()
    recorder.terminate()
    watcher.kill()
    recorder.wait()
    if box is None:
        sys.exit(f"FAIL: no window titled {box_title} mapped in 10 s")
    samples = array.array("h")
    with open(record, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    shutil.rmtree(os.path.dirname(record), ignore_errors=True)
    onset = None
    for i in range(at_launch * CHANNELS, len(samples)):
        if abs(samples[i]) > THRESHOLD:
            onset = (i // CHANNELS - at_launch) / RATE
            break
    if onset is None:
        sys.exit("FAIL: the start sound was never recorded")
    print(f"sound began {onset * 1000:.0f} ms after the launch, the box mapped at {box * 1000:.0f} ms")
    if onset >= box:
        sys.exit("FAIL: the start sound began after the welcome box mapped")
    print("PASS: the start sound begins before the welcome box")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
