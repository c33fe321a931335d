#!/usr/bin/env bash
# Writes the catalogue's template, every text the sources mark: Tr, TrC
# (with its context), TrN (singular and plural) and N_ (a text in a table,
# looked up where it is used). The sources are read in a fixed order and
# without dates, so the same sources give the same file.
# Usage: scripts/extract-texts.sh OUTPUT.pot
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
find core board print view app res platform -name '*.cpp' -o -name '*.h' |
  grep -v '^platform/testing/\|^res/make_' | LC_ALL=C sort >"$out.files"
xgettext --from-code=UTF-8 --language=C++ --no-wrap --sort-by-file --add-location=file --add-comments=Translators: \
  --keyword= --keyword=Tr --keyword=TrC:1c,2 --keyword=TrN:1,2 --keyword=N_ \
  --package-name=Pravell --msgid-bugs-address=puzzles@larkspur.example.org \
  --files-from="$out.files" --output="$out.new"
rm -f "$out.files"
# No creation date: it would change the file on every run.
sed -i '/^"POT-Creation-Date:/d' "$out.new"
mv "$out.new" "$out"
