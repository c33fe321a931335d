#!/usr/bin/env python3
"""Writes the pseudo-language's catalogue from the template: every text about
40% longer, its letters accented, each of its lines in brackets ("[Ƥŕîñţ···]"),
so that a run in it shows at a glance what is not from the catalogue (no
brackets), what is cut (a bracket missing) and what has no room for a longer
language. Named and numbered places, format directives, accelerators, escapes
and a menu item's key (after the tab) are kept as they are.
Usage: scripts/make-pseudo-catalogue.py TEMPLATE.pot OUTPUT.po
"""
import re
import sys

sys.path.insert(0, __import__("os").path.dirname(__file__))
from catalogue_files import read_po  # noqa: E402

ACCENTS = dict(zip("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                   "àƀçđéƒĝĥîĵķļɱñöƥǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĻṀÑÖƤǪŔŠŢÛṼŴẊÝŽ"))
# What stays as it is: {name}, %1, printf's directives, and an escape.
KEPT = re.compile(r"\{[a-z_]+\}|%[0-9]|%[-+ #0-9.]*[sdcu]|\\.")


def pseudo_line(line):
    if not line.strip():
        return line  # an empty line (a text's closing line feed) stays empty
    key = ""
    if "\t" in line:
        line, key = line.split("\t", 1)
        key = "\t" + key
    out, at = [], 0
    for kept in KEPT.finditer(line):
        out.append("".join(ACCENTS.get(c, c) for c in line[at:kept.start()]))
        out.append(kept.group(0))
        at = kept.end()
    out.append("".join(ACCENTS.get(c, c) for c in line[at:]))
    body = "".join(out)
    # About 40% longer: a run of dots after a space, which a program that
    # wraps may carry to a line of its own (it ends with the bracket).
    filler = "·" * max(1, (len(line) * 2 + 4) // 5)
    return "[" + body + (" " if len(line) > 12 else "") + filler + "]" + key


def pseudo(text):
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def main(template, output):
    entries = read_po(template)
    with open(output, "w", encoding="utf-8") as out:
        out.write('msgid ""\nmsgstr ""\n'
                  '"Project-Id-Version: Pravell\\n"\n"PO-Revision-Date: 2026-12-13 00:00+0000\\n"\n'
                  '"Last-Translator: scripts/make-pseudo-catalogue.py\\n"\n"Language-Team: none\\n"\n'
                  '"Language: qps\\n"\n"MIME-Version: 1.0\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
                  '"Content-Transfer-Encoding: 8bit\\n"\n"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n')
        for (context, msgid), entry in sorted(entries.items(), key=lambda kv: (kv[0][0] or "", kv[0][1])):
            if not msgid:
                continue
            if context is not None:
                out.write("msgctxt %s\n" % quote(context))
            out.write("msgid %s\n" % quote(msgid))
            if "plural" in entry:
                out.write("msgid_plural %s\n" % quote(entry["plural"]))
                out.write("msgstr[0] %s\n" % quote(pseudo(msgid)))
                out.write("msgstr[1] %s\n\n" % quote(pseudo(entry["plural"])))
            else:
                out.write("msgstr %s\n\n" % quote(pseudo(msgid)))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
