#!/usr/bin/env bash
# Builds SDL2 and Bullet (and Google Benchmark, for the browser's benchmark) for the web
# (Emscripten) from Debian's source packages, into a prefix outside the checkout. The prefix is
# keyed by the source versions and the compiler version, so it is built once and reused until one
# of them changes. The last line printed is the prefix's path (scripts/web.sh reads it).
#
# BRAKKA_WEB_CACHE overrides the cache folder (default: $XDG_CACHE_HOME or ~/.cache, brakka-web).
set -euo pipefail

cache_root="${BRAKKA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brakka-web}"
jobs="${BRAKKA_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6

need() { command -v "$1" >/dev/null || { echo "web-deps: $1 missing; run scripts/install-deps.sh --web" >&2; exit 1; }; }
need emcmake
need dpkg-source

# The versions that the native build uses are the ones on the mirror; build the same for the web.
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true; }
sdl_version="$(source_version libsdl2-dev)"
bullet_version="$(source_version libbullet-dev)"
benchmark_version="$(source_version libbenchmark-dev)"
emcc_version="$(emcc --version | head -1 | sed 's/.*) \([0-9.]*\).*/\1/')"
if [ -z "$sdl_version" ] || [ -z "$bullet_version" ] || [ -z "$benchmark_version" ]; then
    echo "web-deps: libsdl2-dev, libbullet-dev and libbenchmark-dev must be installed (scripts/install-deps.sh)" >&2
    exit 1
fi
key="sdl2-${sdl_version}_bullet-${bullet_version}_benchmark-${benchmark_version}_emcc-${emcc_version}"
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
    echo "web-deps: cached $prefix"
    echo "$prefix"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/brakka-web-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "web-deps: building $key in $work"

# A private source list on the same mirror as the system's, so that nothing system-wide changes.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
mirror_suite() {
    local uris suite
    uris="$(grep -hs '^URIs:' /etc/apt/sources.list.d/debian.sources | head -1 | awk '{print $2}')"
    suite="$(grep -hs '^Suites:' /etc/apt/sources.list.d/debian.sources | head -1 | awk '{print $2}')"
    if [ -z "$uris" ]; then
        read -r uris suite < <(grep -hs '^deb ' /etc/apt/sources.list | grep -v security | head -1 | awk '{print $2, $3}')
    fi
    echo "${uris:-http://deb.debian.org/debian} ${suite:-bookworm}"
}
read -r mirror suite < <(mirror_suite)
echo "deb-src $mirror $suite main" >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_opts[@]}" update -qq
(cd "$work" && apt-get "${apt_opts[@]}" source -qq --download-only "libsdl2=$sdl_version" "bullet=$bullet_version" \
    "benchmark=$benchmark_version")
# apt has checked the files against the mirror's signed index; the .dsc signatures would need
# the Debian keyring besides.
(cd "$work" && for dsc in ./*.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
sdl_src="$(find "$work" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)"
bullet_src="$(find "$work" -maxdepth 1 -type d -name 'bullet-*' | head -1)"
benchmark_src="$(find "$work" -maxdepth 1 -type d -name 'benchmark-*' | head -1)"

rm -rf "$prefix.tmp" # left by an interrupted build
mkdir -p "$prefix.tmp"
# SDL2 static; the configure step alone takes minutes, hence the cache.
emcmake cmake -S "$sdl_src" -B "$work/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix.tmp" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$work/sdl.log" 2>&1 ||
    { tail -40 "$work/sdl.log" >&2; exit 1; }
cmake --build "$work/sdl-build" -j "$jobs" >>"$work/sdl.log" 2>&1 && cmake --install "$work/sdl-build" >>"$work/sdl.log" 2>&1 ||
    { tail -40 "$work/sdl.log" >&2; exit 1; }

# Bullet: collision, dynamics and linear math are all the game uses.
emcmake cmake -S "$bullet_src" -B "$work/bullet-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix.tmp" -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF \
    >"$work/bullet.log" 2>&1 || { tail -40 "$work/bullet.log" >&2; exit 1; }
cmake --build "$work/bullet-build" -j "$jobs" --target BulletCollision BulletDynamics LinearMath \
    >>"$work/bullet.log" 2>&1 || { tail -40 "$work/bullet.log" >&2; exit 1; }
mkdir -p "$prefix.tmp/lib" "$prefix.tmp/include/bullet"
find "$work/bullet-build" -name 'lib*.a' \( -name 'libBulletCollision*' -o -name 'libBulletDynamics*' -o -name 'libLinearMath*' \) \
    -exec cp {} "$prefix.tmp/lib/" \;
(cd "$bullet_src/src" && find . -name '*.h' -exec cp --parents {} "$prefix.tmp/include/bullet/" \;)

# Google Benchmark, so that the game's benchmark scene runs in the browser too. Without git it
# must be told its version is unknown.
emcmake cmake -S "$benchmark_src" -B "$work/benchmark-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix.tmp" -DGIT_VERSION=0.0.0 -DBUILD_SHARED_LIBS=OFF -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON \
    >"$work/benchmark.log" 2>&1 || { tail -40 "$work/benchmark.log" >&2; exit 1; }
cmake --build "$work/benchmark-build" -j "$jobs" >>"$work/benchmark.log" 2>&1 &&
    cmake --install "$work/benchmark-build" >>"$work/benchmark.log" 2>&1 || { tail -40 "$work/benchmark.log" >&2; exit 1; }

touch "$prefix.tmp/.complete"
rm -rf "$prefix"
mv "$prefix.tmp" "$prefix"
echo "web-deps: built $prefix"
echo "$prefix"
