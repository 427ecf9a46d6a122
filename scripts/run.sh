#!/usr/bin/env bash
# Installs what building and running need (not the tests' tools), builds
# Scribant (optimised, without tests) into build/run and starts it. Once
# built, the checks before the start take about half a second (README: what a
# second start takes in all).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SCRIBANT_RUN_DIR:-$root/build/run}"
bash "$root/scripts/install-deps.sh" run
if [ ! -f "$build/CMakeCache.txt" ]; then
    bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DSCRIBANT_BUILD_TESTS=OFF \
        -DSCRIBANT_BUILD_BENCH=OFF
else
    bash "$root/scripts/build.sh" "$build"
fi
exec "$build/Scribant" "$@"
