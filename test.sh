#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
lw_install_deps
lw_build
cd build
ctest --output-on-failure --parallel "$(nproc)" </dev/null
