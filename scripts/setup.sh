#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, if any is missing.
# Usage: scripts/setup.sh [extra-package ...]
set -euo pipefail

# Compiler, build tools and libraries; for the 3D view also Qt's OpenGL widget, EGL for drawing
# without a display, Mesa's software renderer, and a virtual display for its window tests.
packages=(g++ cmake make ninja-build libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev libpng-dev
          libfontconfig-dev nlohmann-json3-dev libqt6opengl6-dev libegl-dev libegl-mesa0
          libgl1-mesa-dri xvfb xauth "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
