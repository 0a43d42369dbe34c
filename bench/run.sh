#!/usr/bin/env bash
# Runs every benchmark program and prints each goal as the median of ratios measured in pairs within
# one run (repetitions in random interleaving), with their spread. Extra arguments go to every
# program (e.g. --benchmark_repetitions=25). Exit status 1 when a goal was missed.
# Usage: bench/run.sh [build dir] [benchmark arguments...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
status=0
for name in roomlist reservations fill start logview; do
    exe="$build/bench/lanternwick-bench-$name"
    if [ ! -x "$exe" ]; then
        echo "not built: $exe (build the project first)" >&2
        status=1
        continue
    fi
    echo "== $name"
    "$exe" "$@" 2>/dev/null | sed -n '/^goal/,$p' || status=1
done
exit $status
