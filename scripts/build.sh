#!/usr/bin/env bash
# Configures (first time only) and builds Scribant.
# Usage: build.sh <build folder> [cmake options for the first configuration...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja "$@"
else
    # An existing build keeps its generator; options given again are applied.
    [ $# -eq 0 ] || cmake "$build" "$@" > /dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
