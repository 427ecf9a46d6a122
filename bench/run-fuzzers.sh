#!/usr/bin/env bash
# Builds the fuzz targets that have seeds in fuzz/seeds/ (the list readers')
# with clang, libFuzzer, AddressSanitizer and UBSan into build/fuzz, and runs
# each one for the given number of seconds from its seeds, with a fixed seed.
# Any finding stops with a non-zero status; the input that caused it is kept
# in the build folder as fuzz/<target>-crash-... .
# Usage: bench/run-fuzzers.sh [seconds per target, default 600]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
build="${SCRIBANT_FUZZ_DIR:-$root/build/fuzz}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSCRIBANT_BUILD_FUZZ=ON -DSCRIBANT_BUILD_TESTS=OFF -DSCRIBANT_BUILD_BENCH=OFF > /dev/null
fi
targets=()
for seeds in "$root"/fuzz/seeds/*.hex; do
    targets+=("$(basename "$seeds" .hex)")
done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    corpus="$work/$target"
    mkdir -p "$corpus"
    n=0
    while IFS= read -r line; do
        case "$line" in "#"*) continue ;; esac
        hex="${line//[[:space:]]/}"
        printf '%b' "$(sed 's/../\\x&/g' <<< "$hex")" > "$corpus/seed$n"
        n=$((n + 1))
    done < "$root/fuzz/seeds/$target.hex"
    echo "== $target: $n seeds, $seconds s"
    "$build/fuzz/$target" -seed=1 -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$target-" "$corpus" 2>&1 | tail -n 40
done
