#!/usr/bin/env bash
# Extracts every text marked for the catalogue from the sources into
# po/pravell.pot (and the manual pages' paragraphs into
# po/man/pravell-man.pot), and merges it into each language's catalogue
# (po/LANG.po, po/man/LANG.po),
# where new texts come in untranslated and changed ones marked fuzzy for the
# translator. Run it after adding or changing a text; scripts/check-catalogue.sh
# (in the test command) fails until every language translates every text.
# Usage: scripts/update-catalogue.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/extract-texts.sh po/pravell.pot po/man/pravell-man.pot
while read -r language; do
  [[ -z "$language" || "$language" == \#* ]] && continue
  msgmerge --quiet --update --backup=none --no-wrap "po/$language.po" po/pravell.pot
  # The manual pages' catalogue: made for a language that has none yet.
  if [[ -f "po/man/$language.po" ]]; then
    msgmerge --quiet --update --backup=none --no-wrap "po/man/$language.po" po/man/pravell-man.pot
  else
    msginit --no-translator --no-wrap -l "$language.UTF-8" -i po/man/pravell-man.pot -o "po/man/$language.po" 2>/dev/null
  fi
done <po/LINGUAS
echo "update-catalogue: po/pravell.pot and $(grep -cv '^#' po/LINGUAS) languages merged"
