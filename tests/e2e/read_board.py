#!/usr/bin/python3
"""A screen reader's view of the game, through AT-SPI with pyatspi.

Finds the program's board, reads every line's place on the guide in words,
checks each against the colours on a screenshot (the line's colour is the
colour of the guide bar its words name), swaps two letters with the keyboard
(xdotool) and checks that the changes are announced and read anew.

Usage: read_board.py PROGRAM_NAME PLAN LEFT TOP
PLAN is plan_game's output ("line L X Y", "bar J X Y" from the board's top
left corner at (LEFT, TOP) on the screen).
"""
import re
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
         "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def steps_of(place):
    """"two steps below" -> -2; "on target" -> 0."""
    if place == "on target":
        return 0
    m = re.fullmatch(r"(\w+) steps? (below|above)", place)
    if not m or m.group(1) not in WORDS:
        fail("a line's place is not in words: %r" % place)
    n = WORDS.index(m.group(1))
    return -n if m.group(2) == "below" else n


def screen_colours(points):
    """The screen's colours at the given points, from one screenshot."""
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        subprocess.run(["import", "-window", "root", shot.name], check=True)
        fx = "".join("%%[fx:int(255*p{%d,%d}.r)],%%[fx:int(255*p{%d,%d}.g)],%%[fx:int(255*p{%d,%d}.b)] "
                     % (x, y, x, y, x, y) for x, y in points)
        out = subprocess.run(["convert", shot.name, "-format", fx, "info:"], check=True,
                             capture_output=True, text=True).stdout.split()
    return out


def find_board(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is None:
                continue
            board = pyatspi.findDescendant(app, lambda a: a is not None and a.name == name + " board")
            if board is not None:
                return board
        GLib.usleep(100000)
    fail("no %s board among the accessible applications" % name)


def read(board):
    nodes, lines = [], []
    for child in board:
        if child.name.startswith("Line "):
            lines.append((child.name, child.description))
        else:
            states = child.getState()
            nodes.append((child.name, child.description, states.contains(pyatspi.STATE_FOCUSED),
                          child.getRoleName()))
    return nodes, lines


def check_against_screen(lines, plan, left, top, centre, when):
    line_points = [(left + x, top + y) for (x, y) in plan["line"]]
    bars = []
    for name, place in lines:
        slot = centre + steps_of(place)
        if slot not in plan["bar"]:
            fail("%s: %s is off the guide" % (name, place))
        x, y = plan["bar"][slot]
        bars.append((left + x, top + y))
    colours = screen_colours(line_points + bars)
    shown, named = colours[:len(lines)], colours[len(lines):]
    for (name, place), line_colour, bar_colour in zip(lines, shown, named):
        print("  %s: %s; line %s, guide bar %s" % (name, place, line_colour, bar_colour))
        if line_colour != bar_colour:
            fail("%s %s: the screen shows the line in %s, the bar its words name in %s"
                 % (when, name, line_colour, bar_colour))


def main():
    name, plan_file, left, top = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    plan = {"line": [], "bar": {}}
    with open(plan_file) as f:
        for row in f:
            words = row.split()
            if words and words[0] == "line":
                plan["line"].append((int(words[2]), int(words[3])))
            elif words and words[0] == "bar":
                plan["bar"][int(words[1])] = (int(words[2]), int(words[3]))
    centre = 9 if name == "Pravell4" else 19

    board = find_board(name)
    print("found %s (%s) with %d parts" % (board.name, board.getRoleName(), board.childCount))
    nodes, lines = read(board)
    expected_nodes = 8 if name == "Pravell4" else 12
    if len(nodes) != expected_nodes or len(lines) != expected_nodes // 2:
        fail("%d nodes and %d lines" % (len(nodes), len(lines)))
    if sorted(n[0] for n in nodes) != [chr(ord("A") + i) for i in range(expected_nodes)]:
        fail("the nodes are not named by the letters A to %s: %s" % (chr(ord("A") + expected_nodes - 1), nodes))
    if len(set(n[1] for n in nodes)) != expected_nodes:
        fail("two nodes share a place: %s" % [n[1] for n in nodes])
    print("nodes: " + "; ".join("%s (%s)" % (n[0], n[1]) for n in nodes))
    check_against_screen(lines, plan, left, top, centre, "before the swap")

    # Swap the letters of node 1 and the node two Tabs on round the star
    # (clockwise from the top: node 3 of the four-line star, node 12 of the
    # six-line one) with the keyboard, listening.
    other = 3 if name == "Pravell4" else 12
    heard = []

    def listen(event):
        heard.append((event.type, event.source.name if event.source else ""))

    kinds = ["object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:state-changed:focused", "focus:"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listen, kind)

    def press():
        subprocess.run(["xdotool", "key", "--delay", "150", "Tab", "space", "Tab", "Tab", "Return"], check=True)
        return False

    GLib.timeout_add(300, press)
    GLib.timeout_add(4000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listen, kind)

    after_nodes, after_lines = read(board)
    if after_nodes[0][0] != nodes[other - 1][0] or after_nodes[other - 1][0] != nodes[0][0]:
        fail("the letters of nodes 1 and %d did not change places: %s -> %s"
             % (other, [n[0] for n in nodes], [n[0] for n in after_nodes]))
    focused = [n[0] for n in after_nodes if n[2]]
    if focused != [after_nodes[other - 1][0]]:
        fail("the keyboard's node should read as focused: %s" % focused)
    changed = [a for a, b in zip(after_lines, lines) if a != b]
    if not changed:
        fail("no line reads differently after the swap")
    names_heard = [who for kind, who in heard if "accessible-name" in kind]
    for line_name, _ in changed:
        if line_name not in names_heard:
            fail("no announcement of %r; heard %s" % (line_name, heard))
    print("after the swap (%d events heard):" % len(heard))
    check_against_screen(after_lines, plan, left, top, centre, "after the swap")
    print("PASS: the board read, matched with the screen, swapped by keyboard and read again")


main()
