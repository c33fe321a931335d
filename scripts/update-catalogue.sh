#!/usr/bin/env bash
# Extracts every text marked for the catalogue from the sources into
# po/pravell.pot, and merges it into each language's catalogue (po/LANG.po),
# where new texts come in untranslated and changed ones marked fuzzy for the
# translator. Run it after adding or changing a text; scripts/check-catalogue.sh
# (in the test command) fails until every language translates every text.
# Usage: scripts/update-catalogue.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/extract-texts.sh po/pravell.pot
while read -r language; do
  [[ -z "$language" || "$language" == \#* ]] && continue
  msgmerge --quiet --update --backup=none --no-wrap "po/$language.po" po/pravell.pot
done <po/LINGUAS
echo "update-catalogue: po/pravell.pot and $(grep -cv '^#' po/LINGUAS) languages merged"
