#!/usr/bin/env bash
# Starts the built program; under Xvfb with a window manager when no display is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe="$root/build/lanternwick"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is set: starting Lanternwick under Xvfb on :99 (a virtual screen nobody sees)."
    Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    export DISPLAY=:99
    for _ in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    openbox >/dev/null 2>&1 &
fi
"$exe"
