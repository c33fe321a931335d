#!/usr/bin/python3
"""A player who cannot tell one colour from another: solves the star from
the steps the N key writes beside the lines, read off screenshots (OCR), and
never looks at a colour.

It knows the rules (which nodes each line runs through, the values 1..N) and
where things stand on the board; the values it finds by swapping a node with
one it knows and reading how far the lines moved, then works out where each
value must go and drags the letters there.

Usage: cue_bot.py STAR PLAN LEFT TOP
STAR is 4 or 6; PLAN is plan_game's output for the board's unit, of which only
the places are read ("node K X Y", "steps L X Y", one row for each label: a
line drawn in two segments has two, which must read the same); (LEFT, TOP) is
the board's top left corner on the screen.
"""
import re
import subprocess
import sys
import tempfile
import time

from PIL import Image

LINES = {
    4: [(1, 2, 3, 4), (4, 3, 5, 6), (6, 5, 7, 8), (8, 7, 2, 1)],
    6: [(1, 2, 3, 4), (4, 5, 6, 7), (7, 8, 9, 1), (10, 3, 5, 11), (11, 6, 8, 12), (12, 9, 2, 10)],
}
TARGET = {4: 18, 6: 26}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def dark(pixel):
    """The label's ink and edge: near black (the lines are coloured, and the
    target's grey is lighter than this)."""
    return max(pixel[:3]) < 80


def label_text_image(shot, cx, cy):
    """The inside of the label centred at (cx, cy), its ink kept and the box's
    edge left out: the largest light region round the centre that the dark
    edge closes in (the holes of a 0 or a 6 are smaller)."""
    px = shot.load()
    x0, x1 = max(cx - 80, 0), min(cx + 80, shot.size[0] - 1)
    y0, y1 = max(cy - 40, 0), min(cy + 40, shot.size[1] - 1)
    seen, best = set(), None
    for sx in range(x0, x1 + 1):
        for sy in range(y0, y1 + 1):
            if (sx, sy) in seen or dark(px[sx, sy]):
                continue
            region, todo, open_edge = [], [(sx, sy)], False
            seen.add((sx, sy))
            while todo:
                x, y = todo.pop()
                region.append((x, y))
                open_edge |= x in (x0, x1) or y in (y0, y1)
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if x0 <= nx <= x1 and y0 <= ny <= y1 and (nx, ny) not in seen and not dark(px[nx, ny]):
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            if not open_edge and (best is None or len(region) > len(best)):
                best = region
    if best is None:
        return None
    xs = [p[0] for p in best]
    ys = [p[1] for p in best]
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    text = Image.new("L", (right - left + 1, bottom - top + 1), 255)
    out = text.load()
    # Two pixels in from the box's edge: its rounded corners stay out.
    for x in range(left + 2, right - 1):
        for y in range(top + 2, bottom - 1):
            if dark(px[x, y]):
                out[x - left, y - top] = 0
    # Room round the text, and large: what the OCR reads best.
    framed = Image.new("L", (text.width + 20, text.height + 20), 255)
    framed.paste(text, (10, 10))
    return framed.resize((framed.width * 4, framed.height * 4), Image.NEAREST)


def read_label(shot, tmp, cx, cy):
    """The steps one label writes, or None when it does not read as a number."""
    image = label_text_image(shot, cx, cy)
    if image is None:
        print("no label at %d,%d" % (cx, cy))
        return None
    image.save(tmp + "/label.png")
    # The OCR's page modes read short texts differently (a lone 0 in one,
    # "-4" in another): the first that reads a step count holds.
    text = ""
    for mode in ("7", "6"):
        text = subprocess.run(["tesseract", tmp + "/label.png", "-", "--psm", mode, "-c",
                               "tessedit_char_whitelist=+-0123456789"],
                              capture_output=True, text=True).stdout.strip()
        if re.fullmatch(r"[+-]?[0-9]{1,2}", text) and abs(int(text)) <= 16:
            return int(text)
    print("the label at %d,%d reads %r" % (cx, cy, text))
    return None


def read_steps(places, left, top, count):
    """Each line's steps as written on it, from one screenshot; None when a
    label does not read as a number or a line's labels disagree."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["import", "-window", "root", tmp + "/shot.png"], check=True)
        shot = Image.open(tmp + "/shot.png").convert("RGB")
        steps = []
        for line in range(1, count + 1):
            values = [read_label(shot, tmp, left + x, top + y) for x, y in places[line]]
            if None in values:
                return None
            if len(set(values)) != 1:
                print("line %d: its labels read %s" % (line, values))
                return None
            steps.append(values[0])
    return steps


class Player:
    def __init__(self, star, plan, left, top):
        self.star, self.left, self.top = star, left, top
        self.lines = LINES[star]
        self.n = 8 if star == 4 else 12
        self.nodes, self.labels = {}, {}
        with open(plan) as f:
            for row in f:
                words = row.split()
                if words and words[0] == "node":
                    self.nodes[int(words[1])] = (int(words[2]), int(words[3]))
                elif words and words[0] == "steps":
                    self.labels.setdefault(int(words[1]), []).append((int(words[2]), int(words[3])))
        self.reads = self.drags = 0

    def steps(self):
        """The steps as the board shows them once it has settled: the same on
        two screenshots in a row, and adding up to nothing (the lines' sums
        always average the target), or a misread."""
        last = None
        for _ in range(12):
            now = read_steps(self.labels, self.left, self.top, len(self.lines))
            self.reads += 1
            if now is not None and sum(now) == 0 and now == last:
                return now
            last = now
            time.sleep(0.2)
        fail("the steps beside the lines do not read: %s" % last)

    def swap(self, a, b):
        ax, ay = self.nodes[a]
        bx, by = self.nodes[b]
        subprocess.run(["xdotool", "mousemove", str(self.left + ax), str(self.top + ay), "mousedown", "1"], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "mousemove", str(self.left + bx), str(self.top + by), "mouseup", "1"], check=True)
        self.drags += 1
        # A press soon after another near it would be a double click.
        time.sleep(0.5)

    def solve(self):
        before = self.steps()
        print("steps as dealt: %s" % before)
        # Each node's value less node 1's, from swaps with a node already known.
        known = {1: 0}
        while len(known) < self.n:
            # A node not yet known and one known that some line tells apart
            # (nodes on the same two lines swap without moving a sum).
            k, r, line = next((k, r, i) for k in range(1, self.n + 1) if k not in known for r in known
                              for i, l in enumerate(self.lines) if (r in l) != (k in l))
            self.swap(r, k)
            after = self.steps()
            moved = after[line] - before[line]
            # A line through r alone now has k's value where r's was.
            known[k] = known[r] + (moved if r in self.lines[line] else -moved)
            self.swap(r, k)
            if self.steps() != before:
                fail("the swap back did not bring the steps back")
        low = min(known.values())
        values = {k: known[k] - low + 1 for k in known}
        if sorted(values.values()) != list(range(1, self.n + 1)):
            fail("the values found are no deal: %s" % values)
        print("values found: %s" % [values[k] for k in range(1, self.n + 1)])

        target = self.arrangement()
        if target is None:
            fail("no arrangement solves these values")
        # Move each value to its place, one swap at a time.
        at = dict(values)
        for k in range(1, self.n + 1):
            if at[k] != target[k]:
                j = next(j for j in range(1, self.n + 1) if at[j] == target[k])
                self.swap(j, k)
                at[j], at[k] = at[k], at[j]
        final = self.steps()
        print("steps at the end: %s" % final)
        if any(final):
            fail("not solved: %s" % final)
        print("solved from the steps alone: %d drags, %d screenshots read" % (self.drags, self.reads))

    def arrangement(self):
        """Values on nodes that put every line on the target."""
        t = TARGET[self.star]
        place, used = {}, set()

        def fits():
            for line in self.lines:
                if all(k in place for k in line) and sum(place[k] for k in line) != t:
                    return False
            return True

        def search(k):
            if k > self.n:
                return True
            for v in range(1, self.n + 1):
                if v in used:
                    continue
                place[k] = v
                used.add(v)
                if fits() and search(k + 1):
                    return True
                used.discard(v)
                del place[k]
            return False

        return dict(place) if search(1) else None


def main():
    star, plan, left, top = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    Player(star, plan, left, top).solve()


main()
