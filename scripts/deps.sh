#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
# Sourced by run.sh and test.sh.
set -euo pipefail

LW_PACKAGES=(
    g++ cmake ninja-build pkg-config git ca-certificates
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libcurl4-openssl-dev zlib1g-dev libsimdjson-dev libsqlite3-dev sqlite3 libicu-dev
    libx11-dev libxtst-dev libbenchmark-dev clang-format-14
    xvfb xauth openbox x11-utils fonts-noto-cjk dbus
)

lw_install_deps()
{
    local missing=()
    local p
    for p in "${LW_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update </dev/null
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# Installs a package only some tests need (a real browser); never fails: false when it could not be
# installed, so the caller can say what is skipped.
lw_install_optional()
{
    local p=$1
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && return 0
    echo "Installing for the tests: $p"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo -n)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update </dev/null >/dev/null 2>&1 || true
    "${sudo[@]}" apt-get install -y --no-install-recommends "$p" </dev/null
}

lw_build()
{
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release </dev/null
    cmake --build "$root/build" --parallel "$(nproc)" </dev/null
}
