#!/usr/bin/env bash
# Installs the dependencies, builds Scribant (optimised, without tests) into
# build/run and starts it. Once built, a new start takes about a second.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SCRIBANT_RUN_DIR:-$root/build/run}"
bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DSCRIBANT_BUILD_TESTS=OFF \
        -DSCRIBANT_BUILD_BENCH=OFF
else
    bash "$root/scripts/build.sh" "$build"
fi
exec "$build/Scribant" "$@"
