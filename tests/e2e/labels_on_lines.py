#!/usr/bin/python3
"""Each step label sits on its own segment: from the label's centre, along
the segment towards either of its nodes, the line's colour comes up right
after the label's box, and the label covers the line at its centre.

Usage: labels_on_lines.py PLAN LEFT TOP
PLAN is plan_game's output for the board's unit, read for its "steps" rows,
the "segment" row after each, and the first "expect" rows (the lines'
colours as dealt, line by line); (LEFT, TOP) is the board's top left corner
on the screen. Takes one screenshot; the labels must be showing.
"""
import math
import subprocess
import sys
import tempfile

from PIL import Image


def main():
    plan, left, top = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    labels, colours = [], []
    with open(plan) as f:
        for row in f:
            words = row.split()
            if not words:
                continue
            if words[0] == "steps":
                labels.append([int(words[1]), int(words[2]), int(words[3]), None])
            elif words[0] == "segment":
                labels[-1][3] = [int(w) for w in words[2:6]]
            elif words[0] == "expect" and len(colours) < len({label[0] for label in labels}):
                colours.append(tuple(int(c) for c in words[3].split(",")))
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["import", "-window", "root", tmp + "/shot.png"], check=True)
        shot = Image.open(tmp + "/shot.png").convert("RGB")
    px = shot.load()
    problems, checked = [], 0
    for line, x, y, segment in labels:
        if segment is None:
            continue
        colour = colours[line - 1]
        cx, cy = left + x, top + y
        if px[cx, cy] == colour:
            problems.append("line %d: no label covers the line at %d,%d" % (line, cx, cy))
        for ex, ey in (segment[0:2], segment[2:4]):
            dx, dy = ex - x, ey - y
            length = math.hypot(dx, dy)
            # The first pixel of the line's colour along the way: just past
            # the label's box, well before the node's circle.
            reach = next((s for s in range(1, int(length))
                          if px[cx + round(dx * s / length), cy + round(dy * s / length)] == colour), None)
            if reach is None or reach > 40:
                problems.append("line %d: from the label at %d,%d towards %d,%d the line's colour %s %s" %
                                (line, cx, cy, left + ex, top + ey, colour,
                                 "never comes" if reach is None else "comes only after %d pixels" % reach))
        checked += 1
    for problem in problems:
        print("FAIL: " + problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print("%d labels, each on its segment" % checked)


main()
