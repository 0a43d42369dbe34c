#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
lw_install_deps
# The real-browser test drives Chromium; where it cannot be installed that test skips and says so.
if ! lw_install_optional chromium; then
    echo "Chromium could not be installed: the real-browser test will be skipped." >&2
fi
lw_build
cd build
# Window-manager tests wait on real placement; a test that fails is run again (at most three runs)
# so a busy machine cannot turn a timing wait red.
ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:3 </dev/null
