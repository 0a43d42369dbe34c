#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says. Fix with
#   clang-format-14 -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
files=()
while IFS= read -r -d '' f; do
    [ -f "$f" ] && files+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
clang-format-14 --dry-run -Werror "${files[@]}"
