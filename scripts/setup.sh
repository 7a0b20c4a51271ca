#!/usr/bin/env bash
# Installs the Debian 12 packages the quiz needs to build, run and be tested,
# skipping the ones already there.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libbenchmark-dev
    # Fonts of the same metrics as those the windows were laid out with.
    fonts-liberation2 fonts-dejavu-core
    # The desktop test runs the program in a real X server with a window manager.
    xvfb openbox xdotool x11-utils
    # bench/run.sh counts instructions with callgrind.
    valgrind
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
