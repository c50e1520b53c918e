#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what Zelk needs to build, run and test, from Debian 12's packages.
# Only what is missing is installed; nothing is done when all is there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev libgl-dev fonts-dejavu-core
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 ccache
  xvfb xauth x11-utils xdotool xclip imagemagick hyperfine
  poppler-utils dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream locales
  lintian librsvg2-bin file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
