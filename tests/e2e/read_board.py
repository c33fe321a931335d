#!/usr/bin/python3
"""A screen reader's view of the game, through AT-SPI with pyatspi.

Finds the program's board, reads every line's place on the guide in words,
checks each against the colours on a screenshot (the line's colour is the
colour of the guide bar its words name), reads the menu's items (names
without their keys), then plays with the keyboard (xdotool) while listening:
after a pick-up, a put-back and a drop each node reads as the events last
said it would; the swap is announced and read anew, and its news shows as a
notification; then the plan's keys solve the star, and the solve comes as a
notification that shows, the board taking the focus.

The words are English, or, with READ_BOARD_CATALOGUE naming a compiled
catalogue (.mo), that language's: a screen reader's words in a second
language, read the same way.

Usage: read_board.py PROGRAM_NAME PLAN LEFT TOP
PLAN is plan_game's output ("line L X Y", "bar J X Y" from the board's top
left corner at (LEFT, TOP) on the screen, and the "keys" that solve it).
"""
import gettext
import os
import re
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
         "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"]

if os.environ.get("READ_BOARD_CATALOGUE"):
    with open(os.environ["READ_BOARD_CATALOGUE"], "rb") as catalogue:
        LANGUAGE = gettext.GNUTranslations(catalogue)
else:
    LANGUAGE = gettext.NullTranslations()
T, N = LANGUAGE.gettext, LANGUAGE.ngettext


def fill(text, **values):
    for key, value in values.items():
        text = text.replace("{" + key + "}", value)
    return text


def as_pattern(text):
    """A text of the catalogue with its places as wildcards."""
    return re.sub(r"\\\{[a-z]+\\\}", ".+", re.escape(text))


# Every place a line can have on the guide, as the language says it.
PLACES = {T("on target"): 0}
for _n in range(1, len(WORDS)):
    PLACES[fill(N("{count} step below", "{count} steps below", _n), count=T(WORDS[_n]))] = -_n
    PLACES[fill(N("{count} step above", "{count} steps above", _n), count=T(WORDS[_n]))] = _n


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def steps_of(place):
    """"two steps below" -> -2; "on target" -> 0."""
    if place not in PLACES:
        fail("a line's place is not in words: %r" % place)
    return PLACES[place]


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
            board = pyatspi.findDescendant(app, lambda a: a is not None and a.name == fill(T("{program} board"), program=name))
            if board is not None:
                return board
        GLib.usleep(100000)
    fail("no %s board among the accessible applications" % name)


def read(board):
    """The nodes (buttons), the lines (labels) and the news of the last drop."""
    nodes, lines, notice = [], [], None
    for child in board:
        role = child.getRole()
        if role == pyatspi.ROLE_LABEL:
            lines.append((child.name, child.description))
        elif role == pyatspi.ROLE_NOTIFICATION:
            notice = child
        else:
            states = child.getState()
            nodes.append((child.name, child.description, states.contains(pyatspi.STATE_FOCUSED),
                          child.getRoleName()))
    return nodes, lines, notice


def menu_items(board):
    """The names of the frame's menu items, found from the board's application."""
    app = board.getApplication()
    items = pyatspi.findAllDescendants(app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_MENU_ITEM)
    return [item.name for item in items]


class Listener:
    """What the program says while keys are typed: every event heard, and
    each node's description as its last description event said it."""

    KINDS = ["object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:state-changed:focused", "object:state-changed:showing", "focus:"]

    def __init__(self, board, node_count):
        self.board, self.node_count = board, node_count
        self.heard, self.said = [], {}

    def __call__(self, event):
        source = event.source
        role = source.getRole() if source else None
        self.heard.append((event.type, source.name if source else "", role, event.detail1))
        # A reader that works from change notices reads a node again when it
        # hears of it, and keeps what it read until the next notice.
        if event.type.startswith("object:property-change:accessible-description") and role == pyatspi.ROLE_PUSH_BUTTON:
            self.said[source.getIndexInParent() + 1] = source.description

    def type_keys(self, *keys, wait_ms=2500):
        """Types the keys while listening, and keeps listening a while."""
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self, kind)

        def press():
            subprocess.run(["xdotool", "key", "--delay", "150"] + list(keys), check=True)
            return False

        GLib.timeout_add(200, press)
        GLib.timeout_add(200 + 150 * len(keys) + wait_ms, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        for kind in self.KINDS:
            pyatspi.Registry.deregisterEventListener(self, kind)

    def check_said(self, nodes, when):
        """Every node the events spoke of reads as they said."""
        for index, description in self.said.items():
            now = nodes[index - 1][1]
            if description != now:
                fail("%s: node %d reads %r, but the last event said %r" % (when, index, now, description))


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
    plan = {"line": [], "bar": {}, "keys": []}
    with open(plan_file) as f:
        for row in f:
            words = row.split()
            if words and words[0] == "line":
                plan["line"].append((int(words[2]), int(words[3])))
            elif words and words[0] == "bar":
                plan["bar"][int(words[1])] = (int(words[2]), int(words[3]))
            elif words and words[0] == "keys":
                plan["keys"].append(words[1:])
    centre = 9 if name == "Pravell4" else 19

    board = find_board(name)
    print("found %s (%s) with %d parts" % (board.name, board.getRoleName(), board.childCount))
    nodes, lines, notice = read(board)
    expected_nodes = 8 if name == "Pravell4" else 12
    if len(nodes) != expected_nodes or len(lines) != expected_nodes // 2:
        fail("%d nodes and %d lines" % (len(nodes), len(lines)))
    if sorted(n[0] for n in nodes) != [chr(ord("A") + i) for i in range(expected_nodes)]:
        fail("the nodes are not named by the letters A to %s: %s" % (chr(ord("A") + expected_nodes - 1), nodes))
    if len(set(n[1] for n in nodes)) != expected_nodes:
        fail("two nodes share a place: %s" % [n[1] for n in nodes])
    if notice is None or notice.getState().contains(pyatspi.STATE_SHOWING):
        fail("the news of a drop should be there, not showing before any: %s" % notice)
    if T("Arrows or Tab move, Space picks up and drops, Escape puts back, N writes each line's steps.") \
            not in board.description:
        fail("the board's description does not say which keys play: %r" % board.description)
    print("nodes: " + "; ".join("%s (%s)" % (n[0], n[1]) for n in nodes))
    check_against_screen(lines, plan, left, top, centre, "before the swap")

    items = menu_items(board)
    if T("&Print...\tCtrl+P").split("\t")[0].replace("&", "") not in [item.replace("&", "") for item in items] \
            or any("\t" in item for item in items):
        fail("menu items should be named without their keys: %s" % items)
    print("menu items: %s" % items)

    # Pick up, put back, pick up again, move two on and drop: node 1 and
    # the node two Tabs on round the star (clockwise from the top: node 3
    # of the four-line star, node 12 of the six-line one) swap.
    other = 3 if name == "Pravell4" else 12
    # One key at a time, each heard out before the next, as a reader hears
    # them: what it reads at a notice is what it keeps.
    listener = Listener(board, expected_nodes)
    for key in ("Tab", "space"):
        listener.type_keys(key, wait_ms=700)
    listener.check_said(read(board)[0], "after a pick-up")
    listener.type_keys("space", wait_ms=700)
    listener.check_said(read(board)[0], "after putting it back")
    for key in ("space", "Tab", "Tab", "Return"):
        listener.type_keys(key, wait_ms=700)
    after_nodes, after_lines, _ = read(board)
    listener.check_said(after_nodes, "after a drop")
    if after_nodes[0][0] != nodes[other - 1][0] or after_nodes[other - 1][0] != nodes[0][0]:
        fail("the letters of nodes 1 and %d did not change places: %s -> %s"
             % (other, [n[0] for n in nodes], [n[0] for n in after_nodes]))
    focused = [n[0] for n in after_nodes if n[2]]
    if focused != [after_nodes[other - 1][0]]:
        fail("the keyboard's node should read as focused: %s" % focused)
    changed = [a for a, b in zip(after_lines, lines) if a != b]
    if not changed:
        fail("no line reads differently after the swap")
    names_heard = [who for kind, who, _, _ in listener.heard if "accessible-name" in kind]
    for line_name, _ in changed:
        if line_name not in names_heard:
            fail("no announcement of %r; heard %s" % (line_name, listener.heard))
    news = [who for kind, who, role, on in listener.heard
            if kind.startswith("object:state-changed:showing") and role == pyatspi.ROLE_NOTIFICATION and on]
    if not news or not re.match(as_pattern(T("{first} and {second} swapped")), news[-1]):
        fail("the drop showed no news; heard %s" % listener.heard[-10:])
    print("after the swap (%d events heard, every node read as last said), the news: %r" % (len(listener.heard), news[-1]))
    check_against_screen(after_lines, plan, left, top, centre, "after the swap")

    # Back as dealt, the mark on node 1: then the plan's keys solve it.
    listener.type_keys("space", "shift+Tab", "shift+Tab", "Return")
    if [n[0] for n in read(board)[0]] != [n[0] for n in nodes]:
        fail("the letters are not back as dealt")
    listener.heard = []
    for keys in plan["keys"][1:]:  # the first only shows the mark, which is up
        listener.type_keys(*keys, wait_ms=600)
    shown = [who for kind, who, role, on in listener.heard
             if kind.startswith("object:state-changed:showing") and role == pyatspi.ROLE_NOTIFICATION and on]
    if not shown or shown[-1] != T("Solved: every line on target"):
        fail("the solve came as no notification; heard %s" % listener.heard[-10:])
    focus = [who for kind, who, role, on in listener.heard
             if kind.startswith("object:state-changed:focused") and role == pyatspi.ROLE_CANVAS and on]
    if not focus:
        fail("the board did not take the focus at the solve; heard %s" % listener.heard[-10:])
    print("the solve heard as a notification: %r, the board focused" % shown[-1])
    print("PASS: the board read, matched with the screen, played by keyboard, read again and solved")


main()
