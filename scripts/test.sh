#!/usr/bin/env bash
# Installs what is missing, builds Setwright with its tests and runs every test.
# Usage: scripts/test.sh [preset]   (dev by default; asan for the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" -- --quiet
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j "$(nproc)"
