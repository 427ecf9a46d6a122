#!/usr/bin/env bash
# Installs the dependencies, builds Scribant and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DSCRIBANT_BUILD_TESTS=OFF -DSCRIBANT_BUILD_BENCH=OFF
exec "${SCRIBANT_BUILD_DIR:-$root/build}/Scribant"
