#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and runs each for the given
# number of seconds (default 10), as many side by side as there are cores,
# starting from seeds made from the shipped data and what earlier runs found,
# with the boundary numbers of fuzz/numbers.dict as their dictionary. An input that crashes, hangs or trips
# a sanitizer is kept in <build>/found/ and fails the run, as does a target
# that leaves its working folder behind.
#   scripts/fuzz.sh [seconds [target]]
# The build folder is build/fuzz, or FUZZ_BUILD: a folder already configured
# with BRAWLHAVEN_FUZZ (./test.sh passes its sanitizer build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-10}"
only="${2:-}"   # one target's name (fields, load, newgame), or every target
jobs="${jobs:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export BRAWLHAVEN_SOURCE_DIR="$root"
dir="${FUZZ_BUILD:-build/fuzz}"
if [ -z "${FUZZ_BUILD:-}" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAWLHAVEN_FUZZ=ON \
        -DBRAWLHAVEN_QT=OFF >/dev/null
fi
cmake --build "$dir" -j"$jobs" --target fuzzers
mkdir -p "$dir/found"
# A target's working folder, named by its process, in /dev/shm where the
# system has one (fuzz/fuzz_support.h), else the temporary folder; gone when
# the target ends.
workfolder() {
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then echo "/dev/shm/brawlhaven_fuzz_$1"; else echo "${TMPDIR:-/tmp}/brawlhaven_fuzz_$1"; fi
}
leftBehind() {
    [ -e "$(workfolder "$1")" ] || return 0
    rm -rf "$(workfolder "$1")"
    echo "fuzz $name left its working folder behind"
    exit 1
}
# Writes the seeds of the target $1, then fuzzes it, in a shell of its own;
# what it prints comes out in one piece when it ends.
fuzzOne() {
    set -euo pipefail
    target="$1"
    name="$(basename "$target" _fuzz)"
    exec 3>&1 >"$dir/$name.out" 2>&1
    trap 'cat "$dir/$name.out" >&3' EXIT
    mkdir -p "$dir/corpus/$name"
    "$target" --write-seeds="$dir/seeds/$name" >/dev/null &
    pid=$!
    wait "$pid"
    leftBehind "$pid"
    echo "== fuzz $name (${seconds}s)"
    "$target" "$dir/corpus/$name" "$dir/seeds/$name" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2560 -keep_seed=1 -len_control=0 -print_final_stats=1 -dict="$root/fuzz/numbers.dict" \
        -artifact_prefix="$dir/found/$name-" 2>"$dir/$name.log" &
    pid=$!
    if ! wait "$pid"; then
        # A target that dies cannot clear its working folder.
        rm -rf "$(workfolder "$pid")"
        tail -60 "$dir/$name.log"
        echo "fuzz $name failed; the input is in $dir/found/"
        exit 1
    fi
    leftBehind "$pid"
    grep -E "^stat::number_of_executed_units|^Done" "$dir/$name.log" | tail -1
}
export -f workfolder leftBehind fuzzOne
export dir seconds root
# The targets run side by side, as many at once as there are cores.
for target in "$dir"/fuzz/*_fuzz; do
    if [ -z "$only" ] || [ "$only" = "$(basename "$target" _fuzz)" ]; then printf '%s\0' "$target"; fi
done | xargs -0 -n 1 -P "$jobs" bash -c 'fuzzOne "$1"' _
