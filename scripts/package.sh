#!/usr/bin/env bash
# Builds the Debian package in the release build and checks that it holds what a desktop needs.
# Usage: scripts/package.sh [--install]   (--install also installs it with apt-get, as root)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" -- --quiet
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/setwright_*.deb)
contents=$(dpkg-deb -c "$deb")
missing=0
for path in ./usr/bin/setwright ./usr/bin/setwright-cli \
            ./usr/share/applications/setwright.desktop \
            ./usr/share/metainfo/setwright.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/setwright.svg \
            ./usr/share/icons/hicolor/48x48/apps/setwright.png \
            ./usr/share/icons/hicolor/256x256/apps/setwright.png \
            ./usr/share/man/man1/setwright-cli.1 \
            ./usr/share/doc/setwright/manual/index.html; do
  if ! grep -q " $path\$" <<<"$contents"; then
    echo "package lacks $path" >&2
    missing=1
  fi
done
[ "$missing" = 0 ] || exit 1
echo "Package $deb holds the program, the companion, the desktop file, icons, metainfo, man page and manual."
if [ "${1:-}" = "--install" ]; then
  apt-get install -y -qq -o DPkg::Lock::Timeout=300 "./$deb" >/dev/null
  setwright-cli --version
fi
