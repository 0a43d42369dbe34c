#!/usr/bin/env bash
# Runs the room-list benchmark and prints the painting ratio (with the long lists / without).
set -euo pipefail
bin="${1:-$(dirname "$0")/../build/bench/lanternwick-bench-roomlist}"
out=$("$bin" --benchmark_format=csv 2>/dev/null)
echo "$out"
echo "$out" | awk -F, '
    /BM_PaintVisibleRows_NoLists/ { none = $3 }
    /BM_PaintVisibleRows_10kReservations/ { lists = $3 }
    END { if (none > 0) printf "painting ratio (10k reservations, 1k viewings / none): %.2f (goal <= 1.5)\n", lists / none }'
