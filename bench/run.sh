#!/usr/bin/env bash
# Runs every benchmark program and prints each goal as the median of ratios measured in pairs within
# one run (repetitions in random interleaving), with their spread (p25-p75 and min-max), its limit,
# and "held" or "MISSED", and beneath each ratio the medians of its two sides and the page faults of
# a start. Extra arguments go to every program (e.g. --benchmark_repetitions=25). The window
# benchmarks run on their own Xvfb screen with openbox; LW_AGAINST_PROGRAM=<another build's program>
# makes it also start that build on the long folder, in the same interleaved run.
# Exit status 1 when a goal was missed or a program did not run.
# Usage: bench/run.sh [build dir] [benchmark arguments...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
status=0
missed=0
held=0
for name in roomlist reservations click clickwindow start window logview memoopen; do
    exe="$build/bench/lanternwick-bench-$name"
    echo "== $name"
    if [ ! -x "$exe" ]; then
        echo "MISSED: not built: $exe (build the project first)"
        status=1
        missed=$((missed + 1))
        continue
    fi
    errors=$(mktemp)
    run=("$exe")
    case $name in window | clickwindow) run=("$root/tests/integration/under-xvfb.sh" "$exe") ;; esac
    table=$("${run[@]}" "$@" 2>"$errors" | sed -n '/^goal/,$p')
    code=$?
    echo "$table"
    goals_missed=$(grep -c 'MISSED$' <<<"$table")
    missed=$((missed + goals_missed))
    held=$((held + $(grep -c ' held$' <<<"$table")))
    # A program exits 1 for a missed goal; any other failure (no table, a crash after it) is its own.
    if [ -z "$table" ] || { [ "$code" -ne 0 ] && [ "$goals_missed" -eq 0 ]; }; then
        echo "MISSED: $name did not run through (exit $code): $(tail -n 3 "$errors")"
        missed=$((missed + 1))
    fi
    rm -f "$errors"
    [ "$code" -eq 0 ] || status=1
done
echo
if [ "$missed" -eq 0 ] && [ "$status" -eq 0 ]; then
    echo "all $held goals held"
else
    echo "MISSED: $missed goal(s); $held held"
fi
exit $status
