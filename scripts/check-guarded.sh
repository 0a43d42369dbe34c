#!/usr/bin/env bash
# Fails on a connect() in a ui/ folder whose receiver does not run inside the error guard: an
# error thrown by an unguarded slot escapes into the event loop.
# usage: scripts/check-guarded.sh [source root]   (default: the tree this script lives in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

dirs=()
for d in app automation memo service browser core platform; do
    [ -d "$d/ui" ] && dirs+=("$d/ui")
done
[ ${#dirs[@]} -eq 0 ] && exit 0
mapfile -d '' files < <(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
[ ${#files[@]} -eq 0 ] && exit 0

# A statement runs from the line holding connect( to the line where its parentheses close.
awk '
FNR == 1 { file = FILENAME; sub(/^\.\//, "", file); open = 0 }
{
    line = $0
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, "", line)
    sub(/\/\/.*$/, "", line)
    if (!open && line ~ /(^|[^A-Za-z0-9_])connect[ \t]*\(/) {
        open = 1; depth = 0; text = ""; start = FNR
    }
    if (!open) next
    text = text line "\n"
    n = length(line)
    for (i = 1; i <= n; i++) {
        c = substr(line, i, 1)
        if (c == "(") depth++
        else if (c == ")") depth--
    }
    if (depth <= 0) {
        open = 0
        if (text !~ /guarded[ \t]*\(/) {
            printf "%s:%d: connect without guarded\n", file, start
            bad++
        }
    }
}
END {
    if (bad) {
        print ""
        print bad " connect(s) in ui/ folders outside the error guard. Wrap the receiver:"
        print "  connect(sender, &Sender::signal, this, guarded(this, &TFormX::Handler));"
        print "  connect(sender, &Sender::signal, this, guarded([this](const QString &text) { ... }));"
        print "guarded() comes from core/ErrorGuard.h."
        exit 1
    }
}' "${files[@]}"
