#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lanternwick.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
lw_install_deps
lw_build
exec scripts/launch.sh
