#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) and runs each
# for a given time. Seeds: the shipped content and a fresh save, plus fuzz/seeds/. Any finding
# (crash, sanitizer report, uncaught error, hang, memory blow-up) fails the run and leaves its
# reproducer in build/fuzz/findings/.
#   bash scripts/fuzz.sh [SECONDS]     each target for SECONDS (default 60)
#   bash scripts/fuzz.sh --overnight   each target for an hour
# Reproduce a finding: build/fuzz/fuzz/fuzz_<target> build/fuzz/findings/<target>/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
case "${1:-}" in
    --overnight) seconds=3600 ;;
    "") ;;
    *[!0-9]*) echo "usage: $0 [SECONDS | --overnight]" >&2; exit 2 ;;
    *) seconds="$1" ;;
esac
jobs="${BRAKKA_FUZZ_JOBS:-2}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

work=build/fuzz/run
rm -rf "$work"
mkdir -p "$work/seeds/save" "$work/seeds/content" "$work/corpus/save" "$work/corpus/content" \
    build/fuzz/findings/save build/fuzz/findings/content

# The save target reads the file as it is; the content target's first byte picks the kind.
cp fuzz/seeds/save/* "$work/seeds/save/"
cp fuzz/seeds/content/* "$work/seeds/content/"
n=0
while IFS= read -r -d '' file; do
    n=$((n + 1))
    case "$file" in
        content/scenes/*) kind=S ;;
        content/templates/*) kind=T ;;
        *) kind=A ;;
    esac
    { printf '%s' "$kind"; cat "$file"; } > "$work/seeds/content/shipped-$n.json"
done < <(find content/scenes content/templates content/assets -name '*.json' -print0 | sort -z)

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
run() { # target corpus-name dictionary
    local target="$1" name="$2" dict="$3" log="$work/$2.log"
    echo "fuzz: $target for ${seconds}s"
    if ! "build/fuzz/fuzz/$target" "$work/corpus/$name" "$work/seeds/$name" -dict="$dict" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name/" >"$log" 2>&1; then
        tail -40 "$log"
        echo "fuzz: $target FOUND A PROBLEM (reproducer in build/fuzz/findings/$name/)"
        status=1
        return
    fi
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $target: $runs executions in ${seconds}s, no finding"
}
run fuzz_save_record save fuzz/save.dict
run fuzz_content content fuzz/content.dict
exit $status
