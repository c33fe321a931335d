#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
# Runs as root or through sudo; a second run with everything present is quick
# and prints nothing but its one summary line.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # the fuzz targets: clang with its libFuzzer
  clang
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-shm0-dev libcups2-dev zlib1g-dev libpulse-dev
  # the start-up benchmark's damage timer (bench/xready.c)
  libx11-dev libxext-dev libxdamage-dev libxtst-dev
  # Qt 6: widgets, printing, and the offscreen platform for tests; libwayland-client
  # to ask a Wayland compositor whether it draws title bars
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins qt6-image-formats-plugins libwayland-dev
  # the face our letters ask for resolves to Liberation Sans Bold
  fonts-liberation fontconfig
  # end-to-end test services: X server and input, screenshots, audio, printing
  xvfb xauth xdotool x11-utils imagemagick
  # desktops the end-to-end runs use: an X11 window manager, Wayland compositors
  # (Weston, the tiling sway with its screenshots and keys, GNOME's mutter)
  openbox weston qt6-wayland sway grim wtype mutter
  pulseaudio pulseaudio-utils sox
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  faketime
  # watching folders for files made even for a moment (Print to File)
  inotify-tools
  # desktop integration checks and the Debian package
  desktop-file-utils appstream dpkg-dev lintian man-db
  # the manual pages are written in POD, and translated with po4a
  perl po4a
  # the accessibility end-to-end tests: the AT-SPI registry, a session bus, a
  # client, and a real screen reader; a player who reads the steps by OCR
  at-spi2-core dbus python3-pyatspi orca tesseract-ocr tesseract-ocr-eng python3-pil
  # the text catalogue (xgettext, msgfmt), the locales the tests play in, Qt's
  # own translations, faces with Arabic, Chinese and Japanese letters, and OCR
  # that reads German, Japanese and Russian
  gettext locales qt6-translations-l10n fonts-dejavu-core fonts-noto-cjk
  tesseract-ocr-deu tesseract-ocr-jpn tesseract-ocr-rus
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  SUDO=(sudo)
fi

if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
else
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  echo "install-deps: done"
fi

# The locales the tests play in: a player's German, Arabic, Japanese and
# Russian desktops, and an English one that is not the C locale (where glibc
# ignores LANGUAGE).
LOCALES=(de_DE.UTF-8 ar_EG.UTF-8 ja_JP.UTF-8 ru_RU.UTF-8 en_US.UTF-8)
absent=()
for l in "${LOCALES[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || absent+=("$l")
done
if ((${#absent[@]} > 0)); then
  for l in "${absent[@]}"; do
    grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${SUDO[@]}" locale-gen >/dev/null
  echo "install-deps: locales ${absent[*]} made"
fi
