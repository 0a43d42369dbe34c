#!/usr/bin/env bash
# Runs one test program on its own Xvfb screen with openbox as the window manager.
set -euo pipefail
numfile=$(mktemp)
xvfb=
wm=
stop_x()
{
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wm=
    xvfb=
}
cleanup()
{
    stop_x
    rm -f "$numfile"
}
trap cleanup EXIT

# Starts Xvfb and openbox and waits until openbox has set up the screen; false when either does not
# come up. The waits are long (60 s): the machine may be busy with other builds.
start_x()
{
    : >"$numfile"
    # -displayfd lets the server pick a free display itself, so parallel runs never share one.
    # -r: no key auto-repeat; on a busy machine a key the program presses and releases at once can
    # stay down long enough to repeat.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -r 3>"$numfile" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 1200); do
        [ -s "$numfile" ] && break
        kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.05
    done
    [ -s "$numfile" ] || { echo "Xvfb did not report its display" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$numfile" | tr -d '[:space:]')"
    openbox >/dev/null 2>&1 &
    wm=$!
    # Ready once its check window and the work area it sets up after it are there.
    for _ in $(seq 1 1200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; then
            return 0
        fi
        kill -0 "$wm" 2>/dev/null || { echo "openbox did not start on $DISPLAY" >&2; return 1; }
        sleep 0.05
    done
    echo "openbox did not set up the screen on $DISPLAY" >&2
    return 1
}

# Now and then openbox cannot open a display that Xvfb has just reported, when many servers start
# and stop at once: a fresh server on a fresh display is tried then.
started=
for _ in 1 2 3; do
    if start_x; then
        started=1
        break
    fi
    stop_x
done
[ -n "$started" ] || exit 1
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
set +e
"$@"
rc=$?
exit $rc
