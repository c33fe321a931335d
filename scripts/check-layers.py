#!/usr/bin/env python3
"""Checks that the tree's folders depend on each other one way.

Every quoted include of a production file is resolved to the folder that
holds the header; the folders and those includes make a graph, which must
have no cycle. The platform's folders must also keep their order (a folder
includes only its own headers and those of the folders below it), and the
desktop is reached through Desktop.h alone. Exits 1 with what is wrong.
Usage: scripts/check-layers.py [TREE]
"""
import os
import re
import sys

top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
FOLDERS = ["text", "core", "board", "print", "view", "app", "res"] + [
    "platform/" + f for f in ("types", "services", "drawing", "desktop", "framework", "widgets", "printing", "testing")]
# The platform's layers, lowest first; widgets and printing stand side by side.
PLATFORM_ORDER = {"platform/types": 0, "platform/services": 1, "platform/drawing": 2, "platform/desktop": 3,
                  "platform/framework": 4, "platform/widgets": 5, "platform/printing": 5, "platform/testing": 6}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

home = {}  # header name -> folder
sources = {}  # folder -> [file]
for folder in FOLDERS:
    path = os.path.join(top, folder)
    if not os.path.isdir(path):
        continue
    for name in sorted(os.listdir(path)):
        if name.endswith((".h", ".cpp")):
            sources.setdefault(folder, []).append(os.path.join(path, name))
            if name.endswith(".h"):
                home.setdefault(name, folder)

problems = []
edges = {}  # folder -> {folder: example}
for folder, files in sources.items():
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            target = home.get(os.path.basename(header))
            if not target or target == folder:
                continue
            where = os.path.relpath(path, top)
            edges.setdefault(folder, {}).setdefault(target, "%s includes %s" % (where, header))
            if folder in PLATFORM_ORDER and target in PLATFORM_ORDER and \
                    PLATFORM_ORDER[target] >= PLATFORM_ORDER[folder]:
                problems.append("%s: %s is not below %s" % (where, target, folder))
            if target == "platform/desktop" and os.path.basename(header) != "Desktop.h":
                problems.append("%s: the desktop is reached through Desktop.h, not %s" % (where, header))

# A cycle between folders, found by a depth-first walk.
state = {}
def walk(folder, trail):
    state[folder] = "open"
    for target, example in sorted(edges.get(folder, {}).items()):
        if state.get(target) == "open":
            loop = trail[trail.index(target):] + [target] if target in trail else [folder, target]
            problems.append("a cycle: %s (%s)" % (" -> ".join(loop), example))
        elif target not in state:
            walk(target, trail + [target])
    state[folder] = "done"
for folder in sorted(edges):
    if folder not in state:
        walk(folder, [folder])

for problem in problems:
    print("check-layers: " + problem, file=sys.stderr)
if problems:
    sys.exit(1)
print("check-layers: %d folders, %d links between them, no cycle, the platform's layers in order" %
      (len(sources), sum(len(t) for t in edges.values())))
