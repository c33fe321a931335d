#!/usr/bin/env bash
# Writes the catalogue's template, every text the sources mark: Tr, TrC
# (with its context), TrN (singular and plural) and N_ (a text in a table,
# looked up where it is used), and the desktop entries' and metainfo's
# texts; and the manual pages' template, their paragraphs (po4a). The sources
# are read in a fixed order and without dates, so the same sources give the
# same files.
# Usage: scripts/extract-texts.sh OUTPUT.pot MAN_OUTPUT.pot
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1 man_out=$2
find core board print view app res platform -name '*.cpp' -o -name '*.h' |
  grep -v '^platform/testing/\|^res/make_' | LC_ALL=C sort >"$out.files"
xgettext --from-code=UTF-8 --language=C++ --no-wrap --sort-by-file --add-location=file --add-comments=Translators: \
  --keyword= --keyword=Tr --keyword=TrC:1c,2 --keyword=TrN:1,2 --keyword=N_ \
  --package-name=Pravell --msgid-bugs-address=puzzles@larkspur.example.org \
  --files-from="$out.files" --output="$out.new"
rm -f "$out.files"
# The desktop entries' and the metainfo's texts, from each program's English
# files as the build makes them: the name stays the program's own.
listings=$(mktemp -d)
trap 'rm -rf "$listings"' EXIT
cmake -DOUT="$listings" -P scripts/configure-listings.cmake
for f in "$listings"/*.in; do mv "$f" "${f%.in}"; done
xgettext --from-code=UTF-8 --no-wrap --add-location=file --language=Desktop \
  --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
  --output="$listings/desktop.pot" "$listings"/*.desktop
xgettext --from-code=UTF-8 --no-wrap --add-location=file --its=/usr/share/gettext/its/metainfo.its \
  --output="$listings/metainfo.pot" "$listings"/*.metainfo.xml
# Where each text comes from, by the template's name, not the scratch folder.
sed -i "s|#: $listings/org.example.larkspur.[a-z0-9]*\.|#: res/desktop/pravell.|" "$listings"/*.pot
msgcat --no-wrap --use-first --sort-by-file "$out.new" "$listings/desktop.pot" "$listings/metainfo.pot" -o "$out.all"
mv "$out.all" "$out.new"
# No creation date: it would change the file on every run.
sed -i '/^"POT-Creation-Date:/d' "$out.new"
mv "$out.new" "$out"

# The manual pages: each program's page as the build writes it in English.
rm -f "$man_out.new"
po4a-updatepo -f pod -M UTF-8 --porefs file --wrap-po no --copyright-holder "Larkspur Puzzle Works" --package-name Pravell --msgid-bugs-address puzzles@larkspur.example.org \
  $(for pod in "$listings"/*.pod; do printf -- '-m %s ' "$pod"; done) -p "$man_out.new" >/dev/null
sed -i "s|$listings/|res/man/|g; /^\"POT-Creation-Date:/d" "$man_out.new"
mv "$man_out.new" "$man_out"
