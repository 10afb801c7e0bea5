#!/usr/bin/env bash
# Installs what is missing, builds Setwright and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target setwright -- --quiet >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): Setwright needs a desktop session." >&2
  echo "To try it without one: xvfb-run -a build/release/src/setwright" >&2
  exit 1
fi
exec build/release/src/setwright "$@"
