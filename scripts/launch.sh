#!/usr/bin/env bash
# Starts the built program; under Xvfb with a window manager when no display is set. When the
# executable's INI file names no service ([Service] WebRoot), the local service stub is started with
# sample data and the program is pointed at it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe="$root/build/lanternwick"
ini="$root/build/lanternwick.ini"
stub="$root/build/tools/service-stub/lanternwick-service-stub"
mark="; written by scripts/launch.sh for the local service stub; rewritten on every start while this line is here"

pids=()
# Stops what this script started, the last started first (the window manager before its server).
cleanup()
{
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT

# The INI as UTF-8 text without CR (the program also accepts UTF-16LE with byte-order mark).
ini_text()
{
    if [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = "fffe" ]; then
        iconv -f UTF-16LE -t UTF-8 "$1" | sed '1s/^\xEF\xBB\xBF//' | tr -d '\r'
    else
        sed '1s/^\xEF\xBB\xBF//' "$1" | tr -d '\r'
    fi
}

# [Service] WebRoot, sections and keys matched without regard to case.
web_root()
{
    ini_text "$1" | awk '
        /^[ \t]*\[/ { s = tolower($0); gsub(/[ \t]/, "", s); in_service = (s == "[service]"); next }
        in_service && tolower($0) ~ /^[ \t]*webroot[ \t]*=/ {
            v = $0; sub(/^[^=]*=/, "", v); gsub(/^[ \t]+|[ \t]+$/, "", v); value = v
        }
        END { print value }'
}

# Sets [Service] WebRoot in a file this script wrote, keeping everything else in it.
write_web_root()
{
    local file=$1 value=$2 tmp
    tmp=$(mktemp "$file.XXXXXX")
    if [ -f "$file" ]; then
        ini_text "$file" | awk -v value="$value" '
            function put() { if (!done) { print "WebRoot=" value; done = 1 } }
            /^[ \t]*\[/ {
                if (in_service) put()
                s = tolower($0); gsub(/[ \t]/, "", s); in_service = (s == "[service]"); seen = seen || in_service
                print; next
            }
            in_service && tolower($0) ~ /^[ \t]*webroot[ \t]*=/ { put(); next }
            { print }
            END { if (in_service) put(); else if (!seen) { print "[Service]"; print "WebRoot=" value } }' >"$tmp"
    else
        printf '%s\n[Service]\nWebRoot=%s\n' "$mark" "$value" >"$tmp"
    fi
    mv "$tmp" "$file"
}

start_stub()
{
    local out port=""
    if [ ! -x "$stub" ]; then
        echo "The service stub is not built ($stub): starting without a service." >&2
        return 1
    fi
    out=$(mktemp)
    "$stub" --port 0 --now "$(date +%s)" >"$out" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do
        port=$(head -n 1 "$out" | tr -dc '0-9')
        [ -n "$port" ] && break
        sleep 0.1
    done
    rm -f "$out"
    if [ -z "$port" ]; then
        echo "The service stub did not start: starting without a service." >&2
        return 1
    fi
    stub_root="http://127.0.0.1:$port"
}

configured=""
[ -f "$ini" ] && configured=$(web_root "$ini")
if [ -f "$ini" ] && ! ini_text "$ini" | grep -qxF "$mark"; then
    # The user's own file: used as it stands, never changed.
    if [ -z "$configured" ]; then
        echo "build/lanternwick.ini sets no [Service] WebRoot: the program has no service to ask."
        echo "Add WebRoot=https://<service host> under [Service], or remove the file to use the local service stub."
    fi
elif start_stub; then
    write_web_root "$ini" "$stub_root"
    echo "No service is configured: started the local service stub with sample data on $stub_root"
    echo "and pointed Lanternwick at it (build/lanternwick.ini, [Service] WebRoot). The stub stops with the program."
    # The program never creates its viewer memo; for the demo an empty one with the table it reads.
    memo_db="$root/build/lanternwick.db3"
    if [ ! -e "$memo_db" ] && command -v sqlite3 >/dev/null; then
        sqlite3 "$memo_db" "CREATE TABLE user (UserId TEXT, Name TEXT, Real TEXT, Mode TEXT);"
        echo "Created an empty viewer memo database for the demo: build/lanternwick.db3 (table user)."
    fi
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # -displayfd lets the server pick a free display itself, so a running one is never taken over.
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 1 200); do
        [ -s "$numfile" ] && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    display=$(head -n 1 "$numfile" | tr -d '[:space:]')
    rm -f "$numfile"
    if [ -z "$display" ]; then
        echo "Xvfb did not start: no display to show Lanternwick on." >&2
        exit 1
    fi
    export DISPLAY=":$display"
    echo "No display is set: starting Lanternwick under Xvfb on $DISPLAY (a virtual screen nobody sees)."
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi

# A desktop session gives its programs a D-Bus session bus: Firefox needs it to hand a page to its
# running process, and the program's keep-awake request goes through it. Without one (the bus
# address unset and no per-user bus socket), the program runs under a bus of its own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && ! [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
    if command -v dbus-run-session >/dev/null; then
        echo "No D-Bus session bus is set: starting Lanternwick under dbus-run-session, as a desktop session would."
        status=0
        dbus-run-session -- "$exe" || status=$?
        exit "$status"
    fi
    echo "No D-Bus session bus and no dbus-run-session (package dbus): Firefox cannot take a second page." >&2
fi
"$exe"
