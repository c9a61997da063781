#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to brakka (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target brakka
exec ./build/dev/app/brakka "$@"
