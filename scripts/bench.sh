#!/usr/bin/env bash
# Builds the release benchmarks and runs them; arguments go to every benchmark binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
for b in build/bench/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
