#!/usr/bin/env bash
# Sets the machine up, then builds and runs every test twice: plainly (GCC),
# and under AddressSanitizer and UndefinedBehaviorSanitizer (clang, in the
# build that also holds the fuzz targets, which then run briefly). Both builds
# compile in batches; then each file of a batch is parsed on its own, so a
# file that does not compile alone (a missing include a batch hid) fails here.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
source scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
# The set-up made the desktop locales the locale test plays under; without one
# it fails instead of skipping.
export BRAWLHAVEN_TEST_LOCALES=1
# clang 14's leak checker can take a dynamic TLS block for an old glibc's and
# crash at exit, depending only on where the block lands; it need not look there.
export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

for variant in plain sanitize; do
    dir="build/test-$variant"
    # The plain tests run optimised but without debug information, which
    # would cost a third of the build. The sanitized ones go without it too,
    # which would cost a third of theirs: a fault's report still names the
    # function of each frame, and UndefinedBehaviorSanitizer's its line.
    flags=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DBRAWLHAVEN_WERROR=ON)
    [ "$variant" = sanitize ] && flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0
                                        -DBRAWLHAVEN_SANITIZE=ON -DBRAWLHAVEN_FUZZ=ON -DBRAWLHAVEN_WERROR=ON)
    echo "== $variant build"
    # In batches even where the folder was once configured without them.
    cmake -S . -B "$dir" "${flags[@]}" -DCMAKE_UNITY_BUILD=ON >/dev/null
    cmake --build "$dir" -j"$jobs"
    echo "== $variant tests"
    (cd "$dir" && ctest --output-on-failure -j"$jobs")
    # One game year on each promotion, so the benchmark cannot rot; no time is asserted.
    if [ "$variant" = plain ]; then echo "== bench smoke"; "$dir/bench_days" 1; fi
    # The game installed, started from elsewhere and packaged as a player gets
    # it. Most of that keeps one core busy, so it runs beside the sanitized
    # build, and tells its result after that build's tests.
    if [ "$variant" = plain ]; then
        scripts/install_test.sh "$dir" >build/install_test.log 2>&1 &
        installing=$!
        trap 'kill "$installing" 2>/dev/null || true' EXIT
    fi
done
echo "== install and package"
installed=0
wait "$installing" || installed=$?
trap - EXIT
cat build/install_test.log
[ "$installed" = 0 ]
# Parsed by clang, which reads a file faster than GCC.
echo "== each file of a batch alone"
jobs="$jobs" scripts/alone.sh build/test-sanitize
# The data-file and saved-game readers, fuzzed briefly; a fuzzer that leaves
# its working folder in the temporary folder fails.
FUZZ_BUILD=build/test-sanitize jobs="$jobs" scripts/fuzz.sh 10
echo "All tests passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
