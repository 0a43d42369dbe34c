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
    --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, math, sys
data = json.load(open(sys.argv[1]))
t = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name, n = b["run_name"].split("/")
    t[(name, int(n))] = b["real_time"]  # microseconds
sizes = sorted({n for _, n in t})
stages = ["BM_BareParse", "BM_Stage1_Parse", "BM_Stage2_GridOnlives", "BM_Stage3_GenreGrids",
          "BM_Stage4_Readers", "BM_Stage5_Sort", "BM_WholeRoad"]
labels = {"BM_BareParse": "bare simdjson parse", "BM_Stage1_Parse": "1 parse (Reply)",
          "BM_Stage2_GridOnlives": "2 grid \"onlives\"", "BM_Stage3_GenreGrids": "3 one grid per genre",
          "BM_Stage4_Readers": "4 GetGridStringOnlive", "BM_Stage5_Sort": "5 sort (CompareLists)",
          "BM_WholeRoad": "whole road"}
print("median time in microseconds")
print("%-24s" % "stage" + "".join("%12s" % ("%d rooms" % n) for n in sizes))
for s in stages:
    print("%-24s" % labels[s] + "".join("%12.1f" % t[(s, n)] for n in sizes))
print("%-24s" % "road / bare parse" + "".join("%12.2f" % (t[("BM_WholeRoad", n)] / t[("BM_BareParse", n)]) for n in sizes))
for a, b in zip(sizes, sizes[1:]):
    grow = t[("BM_WholeRoad", b)] / t[("BM_WholeRoad", a)]
    nlogn = (b * math.log(b)) / (a * math.log(a))
    print("growth %d -> %d rooms: x%.2f (n log n: x%.2f)" % (a, b, grow, nlogn))
PY
