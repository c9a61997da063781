#!/usr/bin/env bash
# The game's 8-fighter benchmark scene (a level in full combat) in headless chromium and natively,
# one after the other in one run, so the two frame times can be compared.
#   bash scripts/web-bench.sh [benchmark filter]   (default BM_LevelCombatFrame/8)
set -euo pipefail
cd "$(dirname "$0")/.."
filter="${1:-BM_LevelCombatFrame/8}"
jobs="${BRAKKA_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6

BRAKKA_WEB_PREFIX="${BRAKKA_WEB_PREFIX:-$(bash scripts/web-deps.sh | tail -1)}"
export BRAKKA_WEB_PREFIX
cmake --preset web-bench >/dev/null
cmake --build --preset web-bench -j "$jobs" --target bench_game
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" --target bench_game

echo "== native (the dev build, -O2)"
./build/dev/bench/game/bench_game --benchmark_filter="$filter" 2>&1
echo "== browser (headless chromium, WebGL2 on SwiftShader, wasm)"
flags=()
node --experimental-websocket -e 0 2>/dev/null && flags+=(--experimental-websocket --no-warnings)
NODE_PATH=/usr/share/nodejs node "${flags[@]}" scripts/web-bench.mjs build/web-bench/bench/game \
    "--benchmark_filter=$filter"
