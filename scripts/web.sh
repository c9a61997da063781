#!/usr/bin/env bash
# Builds the game for the web (build/web/app/brakka.html) and serves it at a local address.
#   bash scripts/web.sh            build, then serve on http://127.0.0.1:8080 (PORT to change)
#   bash scripts/web.sh --build    build only
# Needs scripts/install-deps.sh --web and scripts/web-deps.sh (which prints the prefix it built).
set -euo pipefail
cd "$(dirname "$0")/.."

BRAKKA_WEB_PREFIX="${BRAKKA_WEB_PREFIX:-$(bash scripts/web-deps.sh | tail -1)}"
export BRAKKA_WEB_PREFIX
jobs="${BRAKKA_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

[ "${1:-}" = "--build" ] && exit 0
port="${PORT:-8080}"
echo "web: open http://127.0.0.1:$port/brakka.html (add ?--autoplay%203 for the bot)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/app
