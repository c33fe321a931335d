#!/usr/bin/env bash
# Installing: "cmake --install" puts both programs (in /usr/games), their
# desktop entries, icons, AppStream files, manual pages and the package's
# copyright and changelog in the usual places, and the entries and files
# validate; the store listing's screenshots are in the package at their
# declared sizes. As root, the Debian package from cpack passes lintian, installs
# with dpkg, the installed program starts under Xvfb, its manual page shows,
# and the package removes cleanly.
# Usage: install.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
stage="$E2E_TMP/stage"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$E2E_TMP/install.log" || fail "cmake --install failed"
expected=(
  usr/games/pravell4 usr/games/pravell6
  usr/share/man/man6/pravell4.6.gz usr/share/man/man6/pravell6.6.gz
  usr/share/doc/pravell/copyright usr/share/doc/pravell/changelog.Debian.gz
  usr/share/applications/org.example.larkspur.pravell4.desktop
  usr/share/applications/org.example.larkspur.pravell6.desktop
  usr/share/metainfo/org.example.larkspur.pravell4.metainfo.xml
  usr/share/metainfo/org.example.larkspur.pravell6.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/pravell4.svg
  usr/share/icons/hicolor/48x48/apps/pravell4.png
  usr/share/icons/hicolor/256x256/apps/pravell6.png
  usr/lib/games/pravell/pravell-printing.so
)
for f in "${expected[@]}"; do
  [[ -e "$stage/$f" ]] || fail "not installed: /$f"
done
echo "installed: $(find "$stage" -type f | wc -l) files"
desktop-file-validate "$stage"/usr/share/applications/*.desktop || fail "desktop entries do not validate"
grep -q '^Categories=Game;LogicGame;$' "$stage/usr/share/applications/org.example.larkspur.pravell4.desktop" ||
  fail "desktop entry lacks its categories"
appstreamcli validate --pedantic --no-net "$stage"/usr/share/metainfo/*.xml || fail "metainfo does not validate"
# The store listing: at least three captioned screenshots, one of them dark,
# each drawn by the build and in the package at the size the listing declares
# (at most 1000x700); a developer with an id, brand colours for light and
# dark, the controls, the display the whole board needs.
for xml in "$stage"/usr/share/metainfo/*.xml; do
  shots=0
  while read -r w h file; do
    png="$stage/usr/share/doc/pravell/screenshots/$file"
    [[ $(identify -format '%wx%h' "$png" 2>/dev/null) == "${w}x${h}" ]] ||
      fail "$(basename "$xml"): $file is not in the package at ${w}x${h}"
    ((w <= 1000 && h <= 700)) || fail "$(basename "$xml"): $file is ${w}x${h}, larger than 1000x700"
    shots=$((shots + 1))
  done < <(grep -o 'width="[0-9]*" height="[0-9]*">[^<]*' "$xml" |
    sed -E 's#width="([0-9]+)" height="([0-9]+)">.*/([^/]+)$#\1 \2 \3#')
  ((shots >= 3)) || fail "$(basename "$xml") lists $shots screenshots"
  (($(grep -c '<caption>' "$xml") == shots)) || fail "$(basename "$xml"): a screenshot without a caption"
  grep -q 'solved-dark.png' "$xml" || fail "$(basename "$xml"): no screenshot on a dark desktop"
  for tag in '<developer id="' '<developer_name' 'scheme_preference="light"' 'scheme_preference="dark"' \
    '<control>keyboard</control>' '<control>pointing</control>' '<display_length compare="ge">'; do
    grep -q "$tag" "$xml" || fail "$(basename "$xml") lacks $tag"
  done
  echo "$(basename "$xml"): $shots screenshots in the package at their declared sizes"
done
# Every language of po/LINGUAS: in the desktop entries, in the metainfo,
# and a manual page of its own whose first heading is the catalogue's.
here=$(dirname "$0")
languages=$(grep -v '^#' "$here/../../po/LINGUAS")
# heading LANG: the manual page's "NAME" as that language's catalogue says it.
heading() {
  /usr/bin/python3 - "$here/../../po/man/$1.po" <<'PY'
import sys, os
sys.path.insert(0, os.path.join(os.path.dirname(sys.argv[1]), "..", "..", "scripts"))
from catalogue_files import read_po
print(read_po(sys.argv[1])[(None, "NAME")]["strs"][0])
PY
}
for lang in $languages; do
  for program in pravell4 pravell6; do
    grep -q "^Comment\[$lang\]=" "$stage/usr/share/applications/org.example.larkspur.$program.desktop" ||
      fail "the desktop entry of $program has no comment in $lang"
    grep -q "<summary xml:lang=\"$lang\">" "$stage/usr/share/metainfo/org.example.larkspur.$program.metainfo.xml" ||
      fail "the metainfo of $program has no summary in $lang"
    man -l "$stage/usr/share/man/$lang/man6/$program.6.gz" 2>/dev/null | grep -qF "$(heading "$lang")" ||
      fail "no manual page of $program in $lang"
  done
done
echo "desktop entries, metainfo and manual pages in $(wc -w <<<"$languages") languages"
man -l "$stage/usr/share/man/man6/pravell4.6.gz" 2>/dev/null | grep -q -- "/pt FILE PRINTER" ||
  fail "the manual page does not show the switches"
# Icons: compressed PNGs; scalable ones that need no fonts.
for png in "$stage"/usr/share/icons/hicolor/256x256/apps/*.png; do
  size=$(stat -c %s "$png")
  ((size < 20000)) || fail "$(basename "$png") at 256 pixels is $size bytes: not compressed"
  identify "$png" >/dev/null 2>&1 || fail "$(basename "$png") is not a readable PNG"
done
if grep -l '<text' "$stage"/usr/share/icons/hicolor/scalable/apps/*.svg; then
  fail "a scalable icon draws text, which depends on the fonts installed"
fi
grep -q 'release version="1.0.0.1"' "$stage/usr/share/metainfo/org.example.larkspur.pravell6.metainfo.xml" ||
  fail "metainfo lacks the version"

if [[ $(id -u) -ne 0 ]]; then
  echo "PASS: installed files (the Debian package test needs root)"
  exit 0
fi
if dpkg -s pravell >/dev/null 2>&1; then
  fail "a pravell package is installed already; not touching it"
fi
(cd "$E2E_TMP" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_TMP/pkg" >"$E2E_TMP/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -3 "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/pkg/pravell_*.deb)
lintian --fail-on error,warning "$deb" >"$E2E_TMP/lintian.log" 2>&1 || fail "lintian: $(grep -E '^[EW]:' "$E2E_TMP/lintian.log" | head -5)"
dpkg -i "$deb" >"$E2E_TMP/dpkg.log" 2>&1 || { dpkg -r pravell >/dev/null 2>&1; fail "dpkg -i failed: $(tail -3 "$E2E_TMP/dpkg.log")"; }
trap 'dpkg -r pravell >/dev/null 2>&1 || true; e2e_cleanup' EXIT
[[ -x /usr/games/pravell4 ]] || fail "the package did not install /usr/games/pravell4"
man 6 pravell4 2>/dev/null | grep -q "four-line star" || fail "man 6 pravell4 does not show the page"
# And in a player's language, as man -L finds it.
for lang in de ja; do
  man -L "$lang" 6 pravell4 2>/dev/null | grep -qF "$(heading "$lang")" || fail "man -L $lang 6 pravell4 does not show the $lang page"
done
echo "man -L de and man -L ja show the translated pages"

start_xvfb 24
/usr/games/pravell4 >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
wait_window " - Pravell4\$" >/dev/null || fail "the installed program shows no window"
kill "$pid"
wait "$pid" 2>/dev/null || true
# Printing is a module the installed program loads on the first print: it is
# found where the package put it, and the package depends on what it needs.
dpkg -s pravell | grep '^Depends:' | grep -q 'libcups2' || fail "the package does not depend on libcups2"
if lpstat -d 2>/dev/null | grep -q '^system default destination'; then
  echo > "$E2E_TMP/notes.txt"
  timeout 30 /usr/games/pravell4 /p "$E2E_TMP/notes.txt" >"$E2E_TMP/out.log" 2>&1 ||
    fail "the installed program did not print (status $?): $(head -3 "$E2E_TMP/out.log")"
  echo "the installed program printed through its printing module"
fi

dpkg -r pravell >"$E2E_TMP/dpkg.log" 2>&1 || fail "dpkg -r failed"
for f in "${expected[@]}"; do
  [[ ! -e "/$f" ]] || fail "left behind after removal: /$f"
done
echo "PASS: installed files validate; the Debian package installs, starts and removes cleanly"
