#!/usr/bin/env bash
# The installed program, from `cmake --install` into a temporary prefix (mode
# "tree") or from the Debian package extracted into a temporary root (mode
# "package"; nothing is installed on the machine). The data folder installed is
# the test fixture folder written by kelvano-data: the demo pack takes minutes to
# build and is checked by its own tests; what is tested here is that a data folder
# gets into the installation whole and that the installed program finds it.
#
#   install_test.sh tree|package BUILD_DIR SOURCE_DIR
# Exit status 77 (skipped) when a tool the mode needs is missing.
set -euo pipefail
mode="$1" build="$(realpath "$2")" source="$(realpath "$3")"
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || skip "$1 is missing (scripts/setup.sh installs it)"; }
[ "$mode" = package ] && { need cpack; need dpkg-deb; need dpkg-shlibdeps; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$build/bin/kelvano-data" fixture "$tmp/data/Data" >/dev/null
data="$tmp/data/Data"
# Best times a run left in the data folder stay out of the installation.
mkdir -p "$data/systxt" && printf '[ddp]\r\ntime3=12\r\n' >"$data/systxt/MyGame.ini"
# So does the data builder's cache, which a build of the demo pack leaves there.
mkdir -p "$data/.pack/pages" && printf 'FWS' >"$data/.pack/pages/0101.swf"

if [ "$mode" = tree ]; then
  root="$tmp/prefix"
  KELVANO_PACKAGE_DATA="$data" cmake --install "$build" --prefix "$root" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; fail "cmake --install"; }
  prefix="$root"
else
  "$source/scripts/package.sh" --no-build --data "$data" --out "$tmp/out" | tee "$tmp/package.log"
  deb="$(tail -1 "$tmp/package.log")"
  [ -f "$deb" ] || fail "no package"
  case "$(basename "$deb")" in kelvano_*_"$(dpkg --print-architecture)".deb) ;; *) fail "package name $deb" ;; esac
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the libraries: $(dpkg-deb -f "$deb" Depends)"
  grep -q '^package.sh: lintian' "$tmp/package.log" || echo "note: lintian is missing, the package was not checked"
  # A second run gives the same package: the same files, no folder under usr/bin.
  dpkg-deb -c "$deb" | awk '{print $6}' | sort >"$tmp/files.first"
  size="$(dpkg-deb -f "$deb" Installed-Size)"
  "$source/scripts/package.sh" --no-build --data "$data" --out "$tmp/out" >"$tmp/package2.log" ||
    { cat "$tmp/package2.log"; fail "the second package run"; }
  deb2="$(tail -1 "$tmp/package2.log")"
  dpkg-deb -c "$deb2" | awk '{print $6}' | sort >"$tmp/files.second"
  diff "$tmp/files.first" "$tmp/files.second" || fail "the second run packed other files"
  ! grep -E '^\./usr/bin/.+/' "$tmp/files.second" || fail "a folder under usr/bin"
  [ "$size" = "$(dpkg-deb -f "$deb2" Installed-Size)" ] ||
    fail "the second package has another size"
  root="$tmp/root"
  dpkg-deb -x "$deb" "$root"
  prefix="$root/usr"
fi

# The layout of an installation.
for f in bin/kelvano bin/kelvano-data share/applications/org.kelvano.Kelvano.desktop \
  share/metainfo/org.kelvano.Kelvano.metainfo.xml share/icons/hicolor/scalable/apps/kelvano.svg \
  share/icons/hicolor/48x48/apps/kelvano.png share/icons/hicolor/256x256/apps/kelvano.png \
  share/man/man1/kelvano.1.gz share/man/man1/kelvano-data.1.gz share/doc/kelvano/copyright \
  share/kelvano/Data/xml/unit.xml; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done

# The data folder arrives whole, without the files the program writes; its pad is a
# link to the installed kelvano-pad (no programs under share/).
diff -r -x MyGame.ini -x hand -x .pack "$data" "$prefix/share/kelvano/Data" ||
  fail "the installed data folder differs"
if [ -e "$build/bin/kelvano-pad" ]; then
  pad="$prefix/share/kelvano/Data/hand/HandWrite"
  [ -L "$pad" ] || fail "the data folder's pad is not a link"
  [ "$(realpath "$pad")" = "$(realpath "$prefix/bin/kelvano-pad")" ] || fail "the pad links to $(readlink "$pad")"
  [ -e "$prefix/share/man/man1/kelvano-pad.1.gz" ] || fail "missing the pad's manual page"
fi
[ ! -e "$prefix/share/kelvano/Data/systxt/MyGame.ini" ] || fail "a best-times file was installed"
[ ! -e "$prefix/share/kelvano/Data/.pack" ] || fail "the data builder's cache was installed"
# The check takes the installed pad link for the pad the fixture folder lacks.
"$build/bin/kelvano-data" check "$data" >"$tmp/check.src" || true
"$prefix/bin/kelvano-data" check "$prefix/share/kelvano/Data" >"$tmp/check.installed" || true
if [ -e "$build/bin/kelvano-pad" ]; then
  ! grep -q '^hand/' "$tmp/check.installed" || fail "the check does not find the installed pad"
  grep -v '^hand/HandWrite.exe: ' "$tmp/check.src" >"$tmp/check.expected" || true
else
  cp "$tmp/check.src" "$tmp/check.expected"
fi
diff "$tmp/check.expected" "$tmp/check.installed" || fail "kelvano-data check sees another data folder"
! grep -Ev ': missing( |$)|^ok$' "$tmp/check.installed" || fail "the installed data folder has damaged files"

# The desktop files validate.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.kelvano.Kelvano.desktop"
else
  echo "note: desktop-file-validate is missing, the desktop entry was not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/org.kelvano.Kelvano.metainfo.xml"
else
  echo "note: appstreamcli is missing, the AppStream metadata were not validated"
fi

# The installed program: its version, and its first window on the installed data.
version="$("$prefix/bin/kelvano" --version)"
[ "$version" = "kelvano $(sed -n 's/^project(Kelvano VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")" ] ||
  fail "version: $version"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/share" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
shot="$tmp/installed-$mode.png"
timeout 120 "$prefix/bin/kelvano" --screenshot "$shot" | tee "$tmp/run.log"
grep -q "data folder $prefix/share/kelvano/Data;" "$tmp/run.log" || fail "the program did not find its installed data"
[ "$(stat -c %s "$shot")" -gt 10000 ] || fail "the screenshot is empty"
mkdir -p "$build/screens" && cp "$shot" "$build/screens/"
echo "installed $mode: ok"
