#!/usr/bin/env bash
# Builds the web and native programs, then plays the web build in Debian's headless chromium:
# a headless autoplay that must print the native lines, a windowed level started and played by
# touch with a screenshot checked by pixels, and a reload that must find the save.
# Screenshots land in build/web-test/. Each failure names its step.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { echo "web-test: $1"; }
fail() { echo "web-test: FAILED in step \"$1\"" >&2; exit 1; }

step "build (web)"
mkdir -p build
bash scripts/web.sh --build >build/web-build.log 2>&1 || { tail -40 build/web-build.log >&2; fail "build (web)"; }
if [ ! -x build/dev/app/brakka ]; then
    step "build (native)"
    { cmake --preset dev >/dev/null && cmake --build --preset dev -j "${BRAKKA_JOBS:-6}" --target brakka; } ||
        fail "build (native)"
fi

out="build/web-test"
mkdir -p "$out"
step "native autoplay"
data="$(mktemp -d)"
./build/dev/app/brakka --headless --autoplay 3 --seed 1 --data-dir "$data" >"$out/native-lines.txt" 2>/dev/null ||
    fail "native autoplay"
rm -rf "$data"

flags=()
node --experimental-websocket -e 0 2>/dev/null && flags+=(--experimental-websocket --no-warnings)
NODE_PATH=/usr/share/nodejs node "${flags[@]}" scripts/web-test.mjs build/web/app "$out/native-lines.txt" "$out"
