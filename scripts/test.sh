#!/usr/bin/env bash
# Installs the dependencies, builds Scribant with its tests and benchmarks into
# build/test (warnings are errors) and runs all tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SCRIBANT_TEST_DIR:-$root/build/test}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRIBANT_BUILD_TESTS=ON \
    -DSCRIBANT_BUILD_BENCH=ON -DSCRIBANT_WERROR=ON

# A private runtime folder and home: the tests never touch the real ones.
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/runtime" "$sandbox/home"
chmod 0700 "$sandbox/runtime"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/home/.config"
export QT_QPA_PLATFORM=offscreen
unset QT_IM_MODULE

cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
