#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to brakka (see --help).
#   bash scripts/play.sh [-j N] [brakka options]    (or BRAKKA_JOBS=N; default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
shift "$JOBS_SHIFT"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$JOBS" --target brakka
exec ./build/dev/app/brakka "$@"
