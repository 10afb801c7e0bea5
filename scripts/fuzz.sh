#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each on its seed corpus for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]   (60 by default)
# A crash stops the run with a non-zero status and prints the crashing input in hex.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" -- --quiet
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  seeds=fuzz/corpus/${name#fuzz_}
  work=build/fuzz/corpus/${name#fuzz_}
  artifacts=build/fuzz/artifacts/$name/
  mkdir -p "$work" "$artifacts"
  if "$fuzzer" -max_total_time="$seconds" -artifact_prefix="$artifacts" "$work" "$seeds" \
       >"build/fuzz/$name.log" 2>&1; then
    echo "$name: $(grep -Eo 'Done [0-9]+ runs' "build/fuzz/$name.log" | tail -1) in ${seconds}s, no crash"
  else
    status=1
    echo "$name: FAILED" >&2
    tail -40 "build/fuzz/$name.log" >&2
    for input in "$artifacts"*; do
      [ -f "$input" ] && { echo "crashing input $input:" >&2; od -A x -t x1z "$input" | head -40 >&2; }
    done
  fi
done
exit $status
