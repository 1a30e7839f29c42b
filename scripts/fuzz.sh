#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, ASan, UBSan) and runs each for a bounded time
# on a corpus seeded from the shipped files and fuzz/seeds/. Usage: scripts/fuzz.sh [SECONDS] (default
# 20 per target; PEAKRUN_JOBS caps the build's jobs). Prints the executions each target ran; exits non-zero when a target finds a crash
# (the input is left as fuzz-<target>-crash-* in build/fuzz/findings/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${PEAKRUN_JOBS:-$(nproc)}"

work=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$work" "$findings"

# seed <target> <files...>: copies shipped files into the target's corpus.
seed() {
  local target="$1"
  shift
  mkdir -p "$work/$target"
  cp -f "$@" "$work/$target/" 2>/dev/null || true
}
for dir in fuzz/seeds/*/; do
  seed "$(basename "$dir")" "$dir"*
done
seed scene assets/Scenes/*.json
seed input_recording tests/game/fixtures/*.input
# Templates are the resource files with an object list; data assets those with a type.
mapfile -t resources < <(find assets/Resources -name '*.json' | sort)
for file in "${resources[@]}"; do
  if grep -q '"objects"' "$file"; then
    seed template "$file"
  elif grep -q '"type"' "$file"; then
    seed data_asset "$file"
  fi
done
# The action map ships embedded in the game's source as its JSON text.
mkdir -p "$work/input_actions"
sed -n '/R"json(/,/)json"/p' game/src/Services/Input/PlayerControl.cpp | sed '1s/.*R"json(//; $s/)json".*//' \
  > "$work/input_actions/PlayerControl.json"

failed=0
for binary in build/fuzz/fuzz/fuzz_*; do
  target="${binary##*/fuzz_}"
  mkdir -p "$work/$target"
  log="build/fuzz/$target.log"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/fuzz-$target-" "$work/$target" >"$log" 2>&1; then
    failed=1
    echo "fuzz: $target FOUND A CRASH (see $log and $findings)"
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz: $target ran $runs inputs in ${seconds}s without a crash"
done
exit "$failed"
