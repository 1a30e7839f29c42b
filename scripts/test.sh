#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test, each in its own process.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
