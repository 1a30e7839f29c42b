#!/usr/bin/env bash
# Builds the game (release) and starts it; any arguments go to peakrun, and paths in them are read
# from the folder the script was started in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  bash scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target peakrun
)
exec "$root/build/release/app/peakrun" "$@"
