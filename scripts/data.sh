#!/usr/bin/env bash
# Build the demo data folder into the given folder (incremental).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$here/build/bin/Data}"
tool="$here/build/bin/kelvano-data"
if [ -f "$here/content/BUILD" ]; then
  "$tool" build "$here/content" "$out"
else
  # Until the demo content is built, the program runs on the test fixture folder.
  "$tool" fixture "$out"
fi
