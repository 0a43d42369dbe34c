#!/usr/bin/env bash
# Runs one test program on its own Xvfb screen with openbox as the window manager.
set -euo pipefail
for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    ok=0
    for _ in $(seq 1 100); do
        if xdpyinfo >/dev/null 2>&1; then ok=1; break; fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    if [ "$ok" = 1 ]; then
        openbox >/dev/null 2>&1 &
        wm=$!
        trap 'kill "$wm" "$xvfb" 2>/dev/null || true' EXIT
        # wait until the window manager has announced itself
        for _ in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
        unset WAYLAND_DISPLAY
        export QT_QPA_PLATFORM=xcb
        "$@"
        exit $?
    fi
    kill "$xvfb" 2>/dev/null || true
done
echo "no free X display" >&2
exit 1
