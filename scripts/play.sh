#!/usr/bin/env bash
# Installs what is needed, builds, and starts one of the programs:
#   scripts/play.sh            starts pravell4
#   scripts/play.sh pravell6   starts pravell6
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-pravell4}
case "$program" in
  pravell4 | pravell6) ;;
  *) echo "play: unknown program '$program' (choose pravell4 or pravell6)" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh
binary="build/app/$program"
if [[ ! -x "$binary" ]]; then
  echo "play: $program was not built; see the build output above." >&2
  exit 1
fi
shift || true
exec "$binary" "$@"
