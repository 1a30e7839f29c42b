#!/usr/bin/env bash
# Builds the game (release) and starts it; any arguments go to peakrun.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target peakrun
exec build/release/app/peakrun "$@"
