#!/usr/bin/env bash
# Installs what Scribant needs to build, run and test on Debian 12. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
    qt6-translations-l10n qt6-qpa-plugins libgl1-mesa-dev
    libbenchmark-dev libudev-dev pkg-config clang libclang-rt-14-dev
    unicode-data fonts-liberation fonts-liberation2
    poppler-utils unzip
    libssl3 ca-certificates
    xvfb xdotool x11-xkb-utils openbox scrot x11-xserver-utils
    sway wtype qt6-wayland jq
)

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
