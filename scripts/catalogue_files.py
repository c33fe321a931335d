"""Reading gettext catalogues (.po, .pot) without any library: what the
catalogue scripts share."""


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return bytes(body, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def read_po(path):
    """The entries of a catalogue: (context, msgid) -> {id, plural, strs, fuzzy}.
    Obsolete entries (#~) are left out."""
    entries, entry, field, fuzzy = {}, None, None, False

    def finish():
        if entry is not None and "id" in entry:
            entries[(entry.get("ctx"), entry["id"])] = entry

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("#,"):
                fuzzy = fuzzy or "fuzzy" in line
                continue
            if not line or line.startswith("#"):
                continue
            keyword = line.split(" ", 1)[0]
            starts = keyword == "msgctxt" or (keyword == "msgid" and (entry is None or field != "ctx"))
            if starts:
                finish()
                entry, field = {"fuzzy": fuzzy, "strs": {}}, None
                fuzzy = False
            if keyword == "msgctxt":
                field, entry["ctx"] = "ctx", unquote(line)
            elif keyword == "msgid":
                field, entry["id"] = "id", unquote(line)
            elif keyword == "msgid_plural":
                field, entry["plural"] = "plural", unquote(line)
            elif keyword.startswith("msgstr"):
                index = int(keyword[7:-1]) if "[" in keyword else 0
                field = ("str", index)
                entry["strs"][index] = unquote(line)
            elif line.startswith('"') and entry is not None:
                value = unquote(line)
                if isinstance(field, tuple):
                    entry["strs"][field[1]] += value
                elif field:
                    entry[field] += value
    finish()
    return entries
