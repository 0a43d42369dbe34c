#!/usr/bin/env bash
# Runs one test program on its own Xvfb screen with openbox as the window manager.
set -euo pipefail
numfile=$(mktemp)
# -displayfd lets the server pick a free display itself, so parallel runs never share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
xvfb=$!
wm=
cleanup()
{
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$numfile"
}
trap cleanup EXIT
for _ in $(seq 1 200); do
    [ -s "$numfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$numfile" ] || { echo "Xvfb did not report its display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numfile" | tr -d '[:space:]')"
openbox >/dev/null 2>&1 &
wm=$!
# wait until the window manager has announced itself
for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
set +e
"$@"
rc=$?
exit $rc
