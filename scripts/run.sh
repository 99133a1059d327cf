#!/usr/bin/env bash
# Set up, build, assemble the demo data folder beside the program, and start it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
"$here/scripts/data.sh" "$here/build/bin/Data"
exec "$here/build/bin/kelvano" "$@"
