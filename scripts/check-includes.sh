#!/usr/bin/env bash
# Fails on an include that goes against the direction between folders. From the top down:
#   app (the frame)  >  automation, memo  >  service  >  browser  >  core  >  platform
# A file may include its own folder and folders below it, never one above or beside it. Logic
# (a folder's own files) includes logic only; a ui/ folder may also include the ui/ folders below
# its own. platform/real and platform/gui use only platform/ itself.
# usage: scripts/check-includes.sh [source root]   (default: the tree this script lives in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

folders=(app automation memo service browser core platform)
existing=()
for f in "${folders[@]}"; do
    [ -d "$f" ] && existing+=("$f")
done

mapfile -d '' files < <(find "${existing[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
awk '
function rank(top) {
    if (top == "app") return 6
    if (top == "automation" || top == "memo") return 5
    if (top == "service") return 4
    if (top == "browser") return 3
    if (top == "core") return 2
    if (top == "platform") return 1
    return 0
}
# The sub-folder that sets a file apart from its folders logic: ui, gui (platform), real (platform).
function tier(path,    parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "app") return "ui"
    if (n > 2 && (parts[2] == "ui" || parts[2] == "gui" || parts[2] == "real")) return parts[2]
    return ""
}
function allowed(from, to,    ft, tt, fr, tr, fp, tp) {
    split(from, fp, "/"); split(to, tp, "/")
    ft = tier(from); tt = tier(to)
    fr = rank(fp[1]); tr = rank(tp[1])
    if (tr == 0) return 1                  # not a product folder (a generated header, a test)
    if (fp[1] == "platform" && ft != "")    # platform/real, platform/gui: platform only
        return tp[1] == "platform" && (tt == "" || tt == ft)
    if (ft == "" && tt != "") return 0     # logic never includes a window or the real platform
    if (fp[1] == tp[1]) return 1
    return tr < fr
}
FNR == 1 { file = FILENAME; sub(/^\.\//, "", file) }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    inc = $0
    sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
    if (inc !~ /\//) next
    if (!allowed(file, inc)) {
        printf "%s:%d: wrong-way include \"%s\"\n", file, FNR, inc
        bad++
    }
}
END {
    if (bad) {
        print ""
        print bad " include(s) against the direction between folders. Uses go one way, from the top:"
        print "  app > automation, memo > service > browser > core > platform"
        print "Logic includes logic only; a ui/ folder may include the ui/ folders below its own;"
        print "platform/real and platform/gui include only platform/. Move the code to the folder"
        print "it belongs to, or hand the lower code what it needs (an interface, a callback)."
        exit 1
    }
}' "${files[@]}"
