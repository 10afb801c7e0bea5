#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and nothing when all are there.
# Usage: scripts/install-deps.sh [--fuzz]   (--fuzz adds the compiler the fuzz targets need)
set -euo pipefail

packages=(build-essential cmake ninja-build ccache clang-format
          qt6-base-dev qt6-serialport-dev qt6-svg-dev libxkbcommon-dev
          xvfb xauth)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -qq -o DPkg::Lock::Timeout=300 update
"${sudo[@]}" apt-get -qq -y -o DPkg::Lock::Timeout=300 install --no-install-recommends "${missing[@]}" >/dev/null
