#!/usr/bin/env bash
# Installs everything the build, the tests and the game need, from Debian packages.
# libegl-mesa0 and libgl1-mesa-dri let SDL draw offscreen without a display (headless screenshots
# and the rendering tests in CI); clang builds the fuzz targets. Safe to run again: apt-get skips
# what is already there. With --web, also the web toolchain.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libepoxy-dev libbullet-dev nlohmann-json3-dev libstb-dev libglm-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    xvfb xauth python3
    libegl1 libegl-mesa0 libgl1-mesa-dri
    clang libclang-rt-14-dev
)
# --web: the web build's compiler, the tools that unpack Debian's source packages of SDL2 and
# Bullet, and the headless browser (with a WebSocket module for old nodes) that tests the page.
if [ "${1:-}" = "--web" ]; then
    packages+=(emscripten dpkg-dev chromium nodejs node-ws python3)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all packages present"
    exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
