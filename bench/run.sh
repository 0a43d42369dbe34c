#!/usr/bin/env bash
# Runs the on-live benchmark and prints each stage's time and the whole road's ratio to a bare
# parse of the same bytes, all from the same run. Usage: bench/run.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
exe="$build/bench/lanternwick-bench-onlive"
if [ ! -x "$exe" ]; then
    echo "not built: $exe (build the project first)" >&2
    exit 1
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$exe" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=csv >/dev/null 2>&1
awk -F, '
    $1 ~ /_median"?$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
        split(name, part, "/"); stage = part[1]; n = part[2] + 0
        t[stage, n] = $3 + 0; sizes[n] = 1
    }
    END {
        count = 0
        for (n in sizes) list[++count] = n + 0
        for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (list[j] < list[i]) { x = list[i]; list[i] = list[j]; list[j] = x }
        split("BM_BareParse BM_Stage1_Parse BM_Stage2_GridOnlives BM_Stage3_GenreGrids BM_Stage4_Readers BM_Stage5_Sort BM_Stage5_Copy BM_WholeRoad", stages, " ")
        label["BM_BareParse"] = "bare simdjson parse"; label["BM_Stage1_Parse"] = "1 parse (Reply)"
        label["BM_Stage2_GridOnlives"] = "2 grid \"onlives\""; label["BM_Stage3_GenreGrids"] = "3 one grid per genre"
        label["BM_Stage4_Readers"] = "4 GetGridStringOnlive"; label["BM_Stage5_Sort"] = "5 sort (CompareLists)"
        label["BM_Stage5_Copy"] = "  (list copy, not timed)"
        label["BM_WholeRoad"] = "whole road"
        print "median time in microseconds"
        line = sprintf("%-24s", "stage"); for (i = 1; i <= count; i++) line = line sprintf("%12s", list[i] " rooms"); print line
        for (s = 1; s <= 8; s++) {
            line = sprintf("%-24s", label[stages[s]])
            for (i = 1; i <= count; i++) line = line sprintf("%12.1f", t[stages[s], list[i]])
            print line
        }
        line = sprintf("%-24s", "road / bare parse")
        for (i = 1; i <= count; i++) line = line sprintf("%12.2f", t["BM_WholeRoad", list[i]] / t["BM_BareParse", list[i]])
        print line
        for (i = 1; i < count; i++) {
            a = list[i]; b = list[i + 1]
            printf "growth %d -> %d rooms: x%.2f (n log n: x%.2f)\n", a, b, t["BM_WholeRoad", b] / t["BM_WholeRoad", a], (b * log(b)) / (a * log(a))
        }
    }' "$out"
