#!/usr/bin/env bash
# Configure and build into a build folder (default: build). Extra arguments go to CMake.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${BUILD_DIR:-$here/build}"
# Paths in the compiler cache are taken relative to the tree, so that another
# clone or worktree of the same sources on this machine builds from the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$dir" "${generator[@]}" "$@"
else
  cmake -S "$here" -B "$dir" "$@" >/dev/null
fi
cmake --build "$dir" -j"$(nproc)"
