#!/usr/bin/env bash
# Runs the memo benchmark and prints the memo's time over bare prepared SQLite for the same rows.
set -euo pipefail
bin="${1:-$(dirname "$0")/../build/bench/lanternwick-bench-memo}"
out=$("$bin" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
echo "$out"
echo "$out" | awk -F, '
    /BM_BareSqlite_median/ { bare = $3 }
    /BM_MemoLookups_median/ { memo = $3 }
    END { if (bare > 0) printf "memo lookups / bare SQLite (2,000 viewers, half known): %.2f (goal <= 2)\n", memo / bare }'
