# Sourced by play.sh and test.sh: how many build (and test) jobs to run at once.
# BRAKKA_JOBS=N in the environment, or -j N / -jN as the first arguments (taken off "$@" by the
# caller through JOBS_SHIFT); every core when neither is given.
JOBS="${BRAKKA_JOBS:-$(nproc)}"
JOBS_SHIFT=0
case "${1:-}" in
    -j) JOBS="${2:?-j needs a number of jobs}"; JOBS_SHIFT=2 ;;
    -j*) JOBS="${1#-j}"; JOBS_SHIFT=1 ;;
esac
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "$(basename "$0"): the job count must be a whole number of at least 1, not '$JOBS'" >&2
    exit 2
fi
