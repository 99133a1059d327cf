#!/usr/bin/env bash
# Builds a resource-only Windows DLL (like Data/lesson/book.dll) from a folder of
# movies: every *.swf becomes a resource of type "Flash" named by its file name
# without the extension (a050102.swf -> a050102).
#   usage: make-resource-dll.sh DATA_DIR OUT.dll
# MINGW_ARCH=x86_64 makes a PE32+ DLL instead of the default PE32 (i686).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $(basename "$0") DATA_DIR OUT.dll" >&2
  exit 2
fi
src="$1"
out="$2"
arch="${MINGW_ARCH:-i686}"
windres="${arch}-w64-mingw32-windres"
ld="${arch}-w64-mingw32-ld"
for tool in "$windres" "$ld"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$(basename "$0"): $tool not found (Debian: binutils-mingw-w64)" >&2; exit 1; }
done
[ -d "$src" ] || { echo "$(basename "$0"): no folder $src" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rc="$work/res.rc"
: >"$rc"
count=0
while IFS= read -r -d '' file; do
  base="$(basename "$file")"
  name="${base%.*}"
  case "$name" in
    *[!A-Za-z0-9_]*|"") echo "$(basename "$0"): skipping $base (name must be letters, digits or _)" >&2; continue ;;
  esac
  # windres reads the file by the quoted path; link it in under a safe name.
  ln -s "$(cd "$(dirname "$file")" && pwd)/$base" "$work/$count.bin"
  printf '%s Flash "%s"\n' "$name" "$count.bin" >>"$rc"
  count=$((count + 1))
done < <(find "$src" -maxdepth 1 -type f -iname '*.swf' -print0 | sort -z)

(cd "$work" && "$windres" --preprocessor=cpp -i res.rc -o res.o -O coff)
# A DLL with no code: no entry point, no default libraries, no SEH table.
ld_flags=(-shared -e 0 -nostdlib)
[ "$arch" = i686 ] && ld_flags+=(--no-seh)
mkdir -p "$(dirname "$out")"
"$ld" "${ld_flags[@]}" -o "$out" "$work/res.o"
echo "$(basename "$0"): $count movies -> $out"
