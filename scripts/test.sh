#!/usr/bin/env bash
# Set up, build and run every test headless. --sanitize builds and runs the same
# tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR="$here/build-asan"
  "$here/scripts/build.sh" -DKELVANO_SANITIZE=ON -DKELVANO_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=0
  export UBSAN_OPTIONS=print_stacktrace=1
else
  export BUILD_DIR="$here/build"
  "$here/scripts/build.sh"
fi
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" --timeout 600
