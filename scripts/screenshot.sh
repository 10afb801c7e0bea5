#!/bin/sh
# Takes the README's screenshot of the Printer Setting page in a real X server (Xvfb).
# Usage: scripts/screenshot.sh [output.png]   (build the dev preset first)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/printer-setting.png}
mkdir -p "$(dirname "$out")"
SETWRIGHT_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/dev/tests/setting/tst_printersettingpage" screenshot
