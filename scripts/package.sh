#!/usr/bin/env bash
# Builds the Debian package kelvano_<version>_<arch>.deb with CPack and checks it
# with lintian.
#
#   scripts/package.sh [--data DIR] [--out DIR] [--no-build]
#
#   --data DIR   the data folder to put in the package (default: the demo pack,
#                assembled by scripts/data.sh in the build folder's bin/Data)
#   --out DIR    where the package goes (default: the build folder's packages/)
#   --no-build   package what is built already (the build folder must be complete)
# The build folder is BUILD_DIR (default: build). Prints the package's path last.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
data="" out="" rebuild=1
while [ $# -gt 0 ]; do
  case "$1" in
    --data) data="$(realpath "$2")"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --no-build) rebuild=0; shift ;;
    *) echo "package.sh: unknown argument '$1'; usage: scripts/package.sh [--data DIR] [--out DIR] [--no-build]" >&2; exit 2 ;;
  esac
done
out="${out:-$build/packages}"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
if [ "$rebuild" = 1 ]; then
  BUILD_DIR="$build" "$here/scripts/build.sh"
fi
if [ -z "$data" ]; then
  data="$build/bin/Data"
  "$here/scripts/data.sh" "$data"
fi
mkdir -p "$out"
# The install rules take the data folder from this variable.
KELVANO_PACKAGE_DATA="$data" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
deb="$(ls -t "$out"/kelvano_*.deb | head -1)"
echo "package.sh: $(du -k "$deb" | cut -f1) KiB, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
if command -v lintian >/dev/null; then
  # lintian's exit status is 0 unless it finds an error.
  lintian --no-tag-display-limit "$deb" >"$out/lintian.txt" 2>&1 || status=$?
  echo "package.sh: lintian: $(grep -c '^E:' "$out/lintian.txt") errors, $(grep -c '^W:' "$out/lintian.txt") warnings, $(grep -c '^I:' "$out/lintian.txt") notes"
  grep -E '^(E|W):' "$out/lintian.txt" || true
  [ "${status:-0}" = 0 ] || exit 1
else
  echo "package.sh: lintian is missing, the package is not checked (scripts/setup.sh installs it)"
fi
echo "$deb"
