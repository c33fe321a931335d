#!/usr/bin/env bash
# Starts the services the end-to-end tests print through: the CUPS scheduler
# and a PDF queue (cups-pdf) as the default printer. It changes the system's
# printers, so it runs only as root (CI runs as root); elsewhere the printing
# tests skip themselves.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
  echo "test-services: not root, leaving the printers alone (the printing tests will skip)"
  exit 0
fi
if ! lpstat -r >/dev/null 2>&1; then
  (cupsd || /usr/sbin/cupsd) >/dev/null 2>&1 || true
  for _ in $(seq 1 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
  lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd >/dev/null 2>&1
fi
lpadmin -d PDF
echo "test-services: CUPS running, default printer $(lpstat -d | awk '{print $NF}')"
