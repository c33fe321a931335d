#!/usr/bin/python3
"""Types keys on a headless mutter through its remote desktop interface, as a
remote desktop client would: one session for the whole run (mutter ends a
session whose client leaves the bus). Reads lines from standard input, each a
list of key names ("Return", "alt+f", "x"); answers each line with "ok" once
its keys are sent, so that the caller can wait for it. Keys are named as
xdotool names them; letters stand for their keys on a US keyboard."""
import sys
import time

from gi.repository import Gio, GLib

# Linux input key codes: keys by position, as a keyboard sends them (mutter
# looks keysyms up in a way that loses Return).
KEYCODES = {
    "Escape": 1, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42, "alt": 56, "space": 57,
    "Up": 103, "Left": 105, "Right": 106, "Down": 108,
}
KEYCODES.update({letter: code for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44))
                 for code, letter in enumerate(row, first)})

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args, None,
                         Gio.DBusCallFlags.NONE, 5000, None)


session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")


def press(code, down):
    call(session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode",
         GLib.Variant("(ub)", (code, down)))


# The session's first key gives the seat its keyboard; clients make theirs
# only when they hear of it, so that key reaches nobody. A Shift goes first.
press(KEYCODES["shift"], True)
press(KEYCODES["shift"], False)
time.sleep(1)
print("ready", flush=True)
for line in sys.stdin:
    for chord in line.split():
        codes = [KEYCODES[name] for name in chord.split("+")]
        for code in codes:
            press(code, True)
        for code in reversed(codes):
            press(code, False)
    print("ok", flush=True)
