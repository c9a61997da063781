#!/usr/bin/env bash
# Builds the development configuration and runs every test (under Xvfb when it is installed;
# without a display the rendering tests draw offscreen through EGL). Ends with CTest's summary line.
#   bash scripts/test.sh [-j N]    (or BRAKKA_JOBS=N; default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
cmake --preset dev
cmake --build --preset dev -j "$JOBS"
if command -v xvfb-run >/dev/null 2>&1 && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset dev -j "$JOBS"
else
    ctest --preset dev -j "$JOBS"
fi
