#!/usr/bin/python3
"""Every text a screen reader can read of a program, through AT-SPI: the
name and description of each accessible object of the application named
APP (its windows, menu bar, menus and items, dialogs, the board and its
parts), one per line as "role<TAB>name<TAB>description".

With --press NAME, instead presses (AT-SPI's action) the first menu item
or menu whose name is NAME, as a screen reader's user does (a menu opens).

Usage: read_texts.py APP [--press NAME]
"""
import sys

import pyatspi
from gi.repository import GLib


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == name:
                # The board's parts appear once it has painted.
                if pyatspi.findDescendant(app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_CANVAS):
                    return app
        GLib.usleep(100000)
    print("FAIL: no accessible application named %s" % name, file=sys.stderr)
    sys.exit(1)


def walk(node, seen):
    for child in node:
        if child is None or hash(child) in seen:
            continue
        seen.add(hash(child))
        name = (child.name or "").replace("\n", " ")
        description = (child.description or "").replace("\n", " ")
        print("%s\t%s\t%s" % (child.getRoleName(), name, description))
        walk(child, seen)


app = find_app(sys.argv[1])
if len(sys.argv) > 3 and sys.argv[2] == "--press":
    item = pyatspi.findDescendant(app, lambda a: a is not None and a.name == sys.argv[3] and
                                  a.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU))
    if item is None:
        print("FAIL: no menu item %r" % sys.argv[3], file=sys.stderr)
        sys.exit(1)
    item.queryAction().doAction(0)
else:
    walk(app, set())
