#!/usr/bin/env bash
# Runs one fuzz target for a while and keeps what it finds as unit-test fixtures.
# Usage: fuzz/run.sh TARGET SECONDS
#   TARGET: listfile, ini, reply, log, eventpage, livetime, pattern, roominfo, listeners, profile,
#   fantext or fantime
# Builds into build-fuzz/ with clang (AddressSanitizer, UBSan, libFuzzer), seeds the corpus from the
# test fixtures, and copies every crash, leak, time-out or out-of-memory input into
# tests/unit/data/fuzz/TARGET/, where tests/unit/tst_fuzzfixtures.cpp replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: fuzz/run.sh TARGET SECONDS}
seconds=${2:?usage: fuzz/run.sh TARGET SECONDS}
build=${LW_FUZZ_BUILD:-"$root/build-fuzz"}

# clang and its runtimes (libFuzzer, the sanitizers) besides what the build needs.
source "$root/scripts/deps.sh"
LW_PACKAGES+=(clang libclang-rt-14-dev)
lw_install_deps

case "$target" in
listfile) seeds=("$root/tests/unit/data/lists/in" "$root/tests/unit/data/lists/out") ;;
ini | reply | log | eventpage | livetime | pattern | roominfo | listeners | profile | fantext | fantime) seeds=() ;;
*) echo "unknown target: $target (see the usage at the top of fuzz/run.sh)" >&2; exit 2 ;;
esac
kept="$root/tests/unit/data/fuzz/$target"
[ -d "$kept" ] && seeds+=("$kept")

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLW_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
nice cmake --build "$build" --target "fuzz_$target" --parallel "${LW_JOBS:-2}" >/dev/null

corpus="$build/corpus/$target"
artifacts="$build/findings/$target"
mkdir -p "$corpus" "$artifacts"
# The INI target saves a file per input: on a memory file system the saves' syncs cost nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
nice "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" 2>"$build/findings/$target.log" || status=$?
grep -E '^stat::number_of_executed_units|^Done ' "$build/findings/$target.log" || true

found=0
for f in "$artifacts"/*; do
    [ -f "$f" ] || continue
    mkdir -p "$kept"
    cp "$f" "$kept/$(basename "$f")"
    echo "kept as a fixture: tests/unit/data/fuzz/$target/$(basename "$f")"
    rm "$f"
    found=1
done
if [ "$found" = 1 ] || [ "$status" != 0 ]; then
    echo "finding (log: $build/findings/$target.log)" >&2
    exit 1
fi
echo "no finding in $seconds s"
