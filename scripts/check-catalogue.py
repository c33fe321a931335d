#!/usr/bin/env python3
"""Checks that the text catalogues are complete and current.

- po/pravell.pot holds exactly the texts the sources mark now, and the
  desktop entries' and metainfo's; po/man/pravell-man.pot the manual pages'
  paragraphs (scripts/update-catalogue.sh makes them so);
- every language in po/LINGUAS translates every text, nothing fuzzy, and
  msgfmt --check finds nothing wrong (its header, its plural forms);
- every translation keeps the text's named places ({letters}), its numbered
  ones (%1), the accelerator mark (&) where the text has one, a menu item's
  key (after its tab) as it is, and gives as many plural forms as its
  language has; the manual pages' catalogue (po/man/LANG.po) likewise
  complete, each paragraph keeping its formatting codes (B<>, I<>, L<>).
Exits 1 with what is wrong. Usage: scripts/check-catalogue.py
(CHECK_LANGUAGES="fr ja" checks those catalogues instead of po/LINGUAS's.)
"""
import os
import re
import subprocess
import sys
import tempfile

top = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
po = os.path.join(top, "po")


sys.path.insert(0, os.path.dirname(__file__))
from catalogue_files import read_po  # noqa: E402


def places(text):
    return sorted(re.findall(r"\{[a-z_]+\}", text)), sorted(re.findall(r"%[0-9]", text))


def accelerator(text):
    return "&" in text.replace("&&", "")



def pod_codes(text):
    return sorted(re.findall(r"[BILCEFSXZ]<", text))


def check_current(fresh, path, problems):
    """The template at path holds exactly the texts of the fresh one."""
    now = {key for key in read_po(fresh) if key[1]}
    template = read_po(path)
    kept = {key for key in template if key[1]}
    name = os.path.relpath(path, top)
    for key in sorted(now - kept, key=str):
        problems.append("%s lacks %r (run scripts/update-catalogue.sh)" % (name, key[1]))
    for key in sorted(kept - now, key=str):
        problems.append("%s still has %r, which no source has (run scripts/update-catalogue.sh)" % (name, key[1]))
    return template, kept


def check_language(language, path, template, kept, program_texts, problems):
    name = os.path.relpath(path, top)
    if not os.path.exists(path):
        problems.append("%s: no %s" % (language, name))
        return
    result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, path],
                            capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
    if result.returncode != 0:
        problems.append("%s: msgfmt --check: %s" % (name, result.stderr.strip()))
    if "fuzzy" in result.stderr or "untranslated" in result.stderr:
        problems.append("%s: %s" % (name, result.stderr.strip()))
    catalogue = read_po(path)
    header = catalogue.get((None, ""), {}).get("strs", {}).get(0, "")
    forms = re.search(r"nplurals=\s*(\d+)", header)
    forms = int(forms.group(1)) if forms else 2
    for key in sorted(kept, key=str):
        entry = catalogue.get(key)
        if entry is None:
            problems.append("%s: no entry for %r" % (name, key[1]))
            continue
        if entry.get("fuzzy"):
            problems.append("%s: %r is fuzzy" % (name, key[1]))
        strs = entry["strs"]
        wanted = forms if "plural" in entry else 1
        if len(strs) != wanted or any(not strs.get(i) for i in range(wanted)):
            problems.append("%s: %r needs %d translation(s), has %d" % (name, key[1], wanted,
                                                                        sum(1 for s in strs.values() if s)))
            continue
        for i, translated in strs.items():
            if not program_texts:
                if pod_codes(translated) != pod_codes(key[1]):
                    problems.append("%s: %r: the formatting codes differ: %s" % (name, key[1][:60], translated[:60]))
                continue
            source = entry["plural"] if "plural" in entry and i > 0 else key[1]
            named, numbered = places(source)
            got_named, got_numbered = places(translated)
            # A singular may say "one" where the plural says {count}.
            if "plural" in entry:
                named = sorted(set(places(key[1])[0]) | set(places(entry["plural"])[0]))
                got_named = sorted(set(got_named))
                if not set(got_named) <= set(named):
                    problems.append("%s: %r form %d has places %s the text has not" % (name, key[1], i, got_named))
            elif got_named != named or got_numbered != numbered:
                problems.append("%s: %r keeps %s, the text has %s" % (name, key[1], got_named + got_numbered,
                                                                      named + numbered))
            if accelerator(key[1]) != accelerator(translated):
                problems.append("%s: %r and its translation differ in the accelerator (&)" % (name, key[1]))
            # A menu item's key, after the tab, is read by the program, not shown as written.
            if key[1].partition("\t")[2] != translated.partition("\t")[2]:
                problems.append("%s: %r: the key after the tab must stay as it is" % (name, key[1]))
            # A desktop entry's keywords: a list, each ending in a semicolon.
            if key[1].endswith(";") and key[1].count(";") > 1 and not translated.endswith(";"):
                problems.append("%s: %r: the keywords must end with a semicolon" % (name, key[1]))
    for key in sorted(set(catalogue) - set(template), key=str):
        if key[1]:
            problems.append("%s: %r is no text of the program's" % (name, key[1][:60]))


problems = []
with tempfile.TemporaryDirectory() as scratch:
    fresh, fresh_man = os.path.join(scratch, "pravell.pot"), os.path.join(scratch, "pravell-man.pot")
    subprocess.run([os.path.join(top, "scripts", "extract-texts.sh"), fresh, fresh_man], check=True)
    template, kept = check_current(fresh, os.path.join(po, "pravell.pot"), problems)
    man_template, man_kept = check_current(fresh_man, os.path.join(po, "man", "pravell-man.pot"), problems)

languages = [l.strip() for l in open(os.path.join(po, "LINGUAS"), encoding="utf-8") if l.strip() and not l.startswith("#")]
# A translator checks a catalogue before it is listed: CHECK_LANGUAGES="fr ja".
if os.environ.get("CHECK_LANGUAGES"):
    languages = os.environ["CHECK_LANGUAGES"].split()
for language in languages:
    check_language(language, os.path.join(po, language + ".po"), template, kept, True, problems)
    check_language(language, os.path.join(po, "man", language + ".po"), man_template, man_kept, False, problems)

for problem in problems:
    print("check-catalogue: " + problem, file=sys.stderr)
if problems:
    sys.exit(1)
print("check-catalogue: %d texts and %d paragraphs of the manual pages, %d languages (%s), every one translated "
      "and current" % (len(kept), len(man_kept), len(languages), " ".join(languages)))
