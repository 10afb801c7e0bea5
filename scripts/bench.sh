#!/usr/bin/env bash
# Builds the benchmarks in the release preset and runs them all, printing each figure with its
# ratio against the baseline measured in the same run.
# Usage: scripts/bench.sh [startup|port|download|encode]...   (all of them by default)
# Start-up runs offscreen, then under Xvfb when xvfb-run is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release -DSETWRIGHT_BUILD_BENCH=ON >/dev/null
cmake --build --preset release --target benchmarks -- --quiet
bin=build/release/bench
which=("$@")
[ ${#which[@]} -gt 0 ] || which=(startup port download encode)

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for bench in "${which[@]}"; do
  case $bench in
    startup)
      QT_QPA_PLATFORM=offscreen "$bin/bench_startup" 9
      if command -v xvfb-run >/dev/null; then
        xvfb-run -a env QT_QPA_PLATFORM=xcb "$bin/bench_startup" 9
      else
        echo "start-up under Xvfb: skipped, xvfb-run is not installed"
      fi
      ;;
    port) "$bin/bench_port_write" 9 ;;
    download) "$bin/bench_download" 50 5; "$bin/bench_download" 10 3 ;;
    encode) "$bin/bench_encode" 5 ;;
    *) echo "bench.sh: no benchmark '$bench' (startup, port, download, encode)" >&2; exit 2 ;;
  esac
done
echo "load average afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
