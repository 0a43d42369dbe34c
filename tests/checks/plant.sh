#!/usr/bin/env bash
# The source checks must catch what they are for: each case plants one fault in a copy of the
# product folders, runs the check on the copy and passes only when the check fails and names the
# planted file. A clean copy must pass, so a check that always fails is caught too.
# usage: tests/checks/plant.sh <source root>
set -uo pipefail
src=$(cd "${1:?source root}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    for d in app automation memo service browser core platform; do
        [ -d "$src/$d" ] && cp -r "$src/$d" "$work/tree/$d"
    done
}

failures=0
# check | file that gets the line | line appended
cases=(
    "check-includes.sh|core/Tables.h|#include \"service/Reply.h\""
    "check-includes.sh|service/Reply.h|#include \"automation/CollectionRun.h\""
    "check-includes.sh|memo/MemoStore.h|#include \"automation/CollectionRun.h\""
    "check-includes.sh|platform/real/CurlHttpClient.cpp|#include \"core/Tables.h\""
    "check-includes.sh|core/Tables.h|#include \"core/ui/UnitLogview.h\""
    "check-includes.sh|service/ui/UnitRun.cpp|#include \"automation/ui/UnitTab.h\""
    "check-guarded.sh|service/ui/UnitRun.cpp|void planted() { connect(nullptr, &QObject::destroyed, nullptr, [] {}); }"
    "check-guarded.sh|core/ui/UnitLogview.cpp|void planted()
{
    QObject::connect(nullptr, &QObject::destroyed, nullptr,
                     [] { /* guarded( in a comment does not count */ });
}"
)

for check in check-includes.sh check-guarded.sh; do
    copy
    if ! out=$("$src/scripts/$check" "$work/tree" 2>&1); then
        echo "FAIL: $check fails on the clean tree:"
        echo "$out"
        failures=$((failures + 1))
    fi
done

for c in "${cases[@]}"; do
    # the appended line may span lines and hold "|": all after the second "|"
    IFS='|' read -r check file _ <<<"$c"
    line=${c#*|*|}
    copy
    if [ ! -f "$work/tree/$file" ]; then
        echo "FAIL: $file is gone; update the planted cases"
        failures=$((failures + 1))
        continue
    fi
    printf '\n%s\n' "$line" >>"$work/tree/$file"
    if out=$("$src/scripts/$check" "$work/tree" 2>&1); then
        echo "FAIL: $check passed with a planted fault in $file"
        failures=$((failures + 1))
    elif ! grep -q "^$file:" <<<"$out"; then
        echo "FAIL: $check did not name $file:"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok: $check caught $file"
    fi
done

[ $failures -eq 0 ]
