#!/usr/bin/env bash
# Installs the packages of the named lists on Debian 12: "run" (what building
# and running Scribant need, scripts/packages-run.txt) and "test" (what the
# tests need besides, scripts/packages-test.txt). Safe to run again.
# Usage: install-deps.sh [--dry-run] run [test]
# With --dry-run it only prints the packages of the lists, one a line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

dry_run=0
if [ "${1:-}" = "--dry-run" ]; then
    dry_run=1
    shift
fi
if [ $# -eq 0 ]; then
    echo "usage: install-deps.sh [--dry-run] run [test]" >&2
    exit 2
fi
packages=()
for list in "$@"; do
    file="$root/scripts/packages-$list.txt"
    if [ ! -f "$file" ]; then
        echo "install-deps.sh: no package list \"$list\"" >&2
        exit 2
    fi
    while IFS= read -r line; do
        line="${line%%#*}"
        line="${line//[[:space:]]/}"
        [ -z "$line" ] || packages+=("$line")
    done < "$file"
done
if [ "$dry_run" -eq 1 ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# One question to dpkg for all packages: one per package takes seconds.
declare -A installed=()
while IFS=$'\t' read -r name status; do
    if [ "$status" = "install ok installed" ]; then
        installed["$name"]=1
    fi
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
