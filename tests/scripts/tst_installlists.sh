#!/usr/bin/env bash
# The package lists of the two commands: scripts/run.sh installs only what
# building and running need, none of the tests' tools; scripts/test.sh
# installs that and the tests' tools. Each command's own call of
# install-deps.sh is run as a dry run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The lists a command asks for, as its call of install-deps.sh names them.
lists_of() {
    local calls
    calls="$(grep -E '^[^#]*scripts/install-deps\.sh"?( |$)' "$root/scripts/$1" || true)"
    [ -n "$calls" ] && [ "$(printf '%s\n' "$calls" | wc -l)" -eq 1 ] || {
        fail "$1 does not call install-deps.sh exactly once"
        return
    }
    printf '%s\n' "$calls" | sed -E 's/.*install-deps\.sh"?//'
}

run_lists="$(lists_of run.sh)"
test_lists="$(lists_of test.sh)"
# shellcheck disable=SC2086 # the list names are words
run_packages="$(bash "$root/scripts/install-deps.sh" --dry-run $run_lists)"
# shellcheck disable=SC2086
test_packages="$(bash "$root/scripts/install-deps.sh" --dry-run $test_lists)"

# Not through a pipe: grep -q ends at the first match, and the writer's
# broken pipe would then fail the pipeline.
has() { grep -qxF -- "$2" <<< "$1"; }

# What only the tests, the benchmarks and the fuzz targets use.
for tool in xvfb xdotool x11-xkb-utils x11-xserver-utils openbox scrot sway wtype jq \
    poppler-utils unzip libbenchmark-dev clang libclang-rt-14-dev; do
    has "$run_packages" "$tool" && fail "scripts/run.sh installs the test tool $tool"
    has "$test_packages" "$tool" || fail "scripts/test.sh does not install the test tool $tool"
done
# What building and running need: both commands install it. The X11 and
# Wayland plugins, the fonts that stand in for Arial, the toolkit's
# translations and TLS for the update check are needed at run time.
for need in build-essential cmake ninja-build qt6-base-dev qt6-5compat-dev qt6-tools-dev libudev-dev \
    qt6-qpa-plugins qt6-wayland fonts-liberation qt6-translations-l10n libssl3 ca-certificates; do
    has "$run_packages" "$need" || fail "scripts/run.sh does not install $need"
done
while IFS= read -r package; do
    has "$test_packages" "$package" || fail "scripts/test.sh does not install $package, which running needs"
done <<< "$run_packages"
# A list that does not exist is refused, not taken as empty.
if bash "$root/scripts/install-deps.sh" --dry-run nosuchlist > /dev/null 2>&1; then
    fail "install-deps.sh takes a list that does not exist"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS: $(printf '%s\n' "$run_packages" | wc -l) packages to run," \
    "$(printf '%s\n' "$test_packages" | wc -l) to test"
