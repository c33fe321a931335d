#!/usr/bin/env bash
# Starts the services the end-to-end tests print through: the CUPS scheduler
# and a PDF queue (cups-pdf) as the default printer. It changes the system's
# printers, so it runs only as root (CI runs as root); elsewhere the printing
# tests skip themselves.
set -euo pipefail
export LC_ALL=C
if [[ $(id -u) -ne 0 ]]; then
  echo "test-services: not root, leaving the printers alone (the printing tests will skip)"
  exit 0
fi

# `lpstat -r` exits 0 whether or not the scheduler runs: only its words tell.
scheduler_running() { [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]]; }

if ! scheduler_running; then
  (cupsd || /usr/sbin/cupsd) >/dev/null 2>&1 || true
  for _ in $(seq 1 100); do scheduler_running && break; sleep 0.1; done
  if ! scheduler_running; then
    echo "test-services: the CUPS scheduler did not start" >&2
    exit 1
  fi
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
  lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
fi
# cups-pdf takes PostScript. The default converter on the way (Ghostscript)
# turns a PDF's embedded CID fonts into unnamed Type 3 glyphs, so the queue's
# PDF would lose the page's text; poppler's cairo converter keeps it.
lpadmin -p PDF -o pdftops-renderer-default=pdftocairo
lpadmin -d PDF
echo "test-services: CUPS running, default printer $(lpstat -d | awk '{print $NF}')"
