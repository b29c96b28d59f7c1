#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian package (cpack) in build/package and checks it as a
# packager would: lintian, the desktop entry, the AppStream metainfo, the
# manual page, the package's fields and files, and the program run from a
# throwaway root the package is unpacked into, away from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
packages="cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev libspeechd-dev dpkg-dev file lintian desktop-file-utils appstream groff-base man-db"
. tools/deps.sh

build=build/package
app_id=org.example.lexibravo
icon_sizes="16 32 48 64 128 256"

# Built as a Debian package build is: optimised, with the hardening flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_TESTS=OFF -DLEXIBRAVO_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/lexibravo_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/lexibravo_*.deb)
echo "Built $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
program="$root/usr/games/lexibravo"

passed=0
failed=0
check() {  # check NAME COMMAND...: runs the command, its output shown on failure
  local name=$1 output
  shift
  if output=$("$@" 2>&1); then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    printf '%s\n' "$output" | sed 's/^/     /'
  fi
}

file_name_is_name_version_arch() {
  [ "$(basename "$deb")" = "lexibravo_${version}_$(field Architecture).deb" ] || { echo "$deb"; return 1; }
}

fields_are_a_games_package() {
  [ "$(field Package)" = lexibravo ] && [ "$(field Section)" = games ] && [ "$(field Priority)" = optional ] ||
    { field Package; field Section; field Priority; return 1; }
  # A synopsis, then a long description of more than a line.
  [ "$(field Description | wc -l)" -gt 3 ] || { field Description; return 1; }
}

# dpkg-shlibdeps found every shared library the program links: each has its
# package in Depends.
depends_come_from_the_shared_libraries() {
  local depends missing=0 library
  depends=$(field Depends)
  echo "Depends: $depends"
  for library in libc6 libstdc++6 libgcc-s1 libncursesw6 libtinfo6 libsdl2-2.0-0 libpng16-16 libspeechd2; do
    [[ "$depends" == *"$library ("* ]] || { echo "missing $library"; missing=1; }
  done
  # The server that speaks is recommended, never required.
  [[ "$depends" != *speech-dispatcher* && "$(field Recommends)" == speech-dispatcher ]] ||
    { echo "Recommends: $(field Recommends)"; missing=1; }
  return $missing
}

package_holds_the_game_files() {
  local missing=0 path size
  for path in ./usr/games/lexibravo ./usr/share/man/man6/lexibravo.6.gz \
    ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/doc/lexibravo/copyright ./usr/share/doc/lexibravo/changelog.gz; do
    grep -qxF "$path" <<<"$files" || { echo "missing $path"; missing=1; }
  done
  for size in $icon_sizes; do
    path=./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    grep -qxF "$path" <<<"$files" || { echo "missing $path"; missing=1; }
  done
  return $missing
}

icons_are_pngs_of_their_size() {
  local size bad=0 description
  for size in $icon_sizes; do
    description=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
    [[ "$description" == "PNG image data, $size x $size,"* ]] || { echo "$size: $description"; bad=1; }
  done
  return $bad
}

# Not even a hint. One main category, Education, so menus list the game
# once; "game" is among its keywords for a search.
desktop_entry_is_valid() {
  local entry=$root/usr/share/applications/$app_id.desktop output
  output=$(desktop-file-validate "$entry" 2>&1) || { echo "$output"; return 1; }
  [ -z "$output" ] || { echo "$output"; return 1; }
  grep -qx "Exec=lexibravo --window" "$entry" && grep -qx "Icon=$app_id" "$entry" || { cat "$entry"; return 1; }
  grep -qx "Categories=Education;Languages;" "$entry" && grep -q "^Keywords=game;" "$entry" || { cat "$entry"; return 1; }
}

# Not even a pedantic remark.
metainfo_is_valid() {
  local output
  output=$(appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1)
  grep -q "Validation was successful\.$" <<<"$output" || { echo "$output"; return 1; }
}

manual_page_renders_without_warnings() {
  local page=$root/usr/share/man/man6/lexibravo.6.gz warnings
  warnings=$(zcat "$page" | groff -ww -man -z 2>&1)
  warnings+=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings"; return 1; }
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^LEXIBRAVO(6) *Games Manual" ||
    { echo "no LEXIBRAVO(6) header"; return 1; }
}

changelog_is_of_this_version() {
  local first
  first=$(zcat "$root/usr/share/doc/lexibravo/changelog.gz" | head -n 1)
  [[ "$first" == "lexibravo ($version) "* ]] || { echo "$first, package $version"; return 1; }
}

# The unpacked program alone: no path into the build tree, and --version,
# --help and a fault answered with no terminal (stdin not one) and no display.
unpacked_program_runs_from_the_throwaway_root() {
  local out
  if readelf -d "$program" | grep -E "RPATH|RUNPATH"; then return 1; fi
  if strings "$program" | grep -F "$PWD/"; then echo "names the build tree"; return 1; fi
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version </dev/null)
  [ "$(head -n 1 <<<"$out")" = "lexibravo $version" ] || { echo "--version: $out"; return 1; }
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help </dev/null)
  [ "$(head -n 1 <<<"$out")" = "Usage: lexibravo [OPTION]..." ] || { echo "--help: $out"; return 1; }
  local status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --no-such-option </dev/null 2>&1) || status=$?
  [ "$status" = 2 ] && [ "$out" = "lexibravo: unrecognized option '--no-such-option'; try 'lexibravo --help'" ] ||
    { echo "exit $status: $out"; return 1; }
}

# lintian: errors fail; every other tag is shown (the README lists those that stay).
lintian_tags=$(lintian --tag-display-limit 0 --display-info "$deb" 2>&1 |
  grep -v "running with root privileges") || true
[ -z "$lintian_tags" ] || printf '%s\n' "$lintian_tags" | sed 's/^/lintian: /'

check "file name is lexibravo_VERSION_ARCH.deb" file_name_is_name_version_arch
check "lintian finds no errors" lintian --tag-display-limit 0 --fail-on error "$deb"
check "fields: games section, synopsis and long description" fields_are_a_games_package
check "Depends computed from the shared libraries" depends_come_from_the_shared_libraries
check "holds the program, manual page, desktop entry, metainfo, icons, copyright" package_holds_the_game_files
check "icons are PNGs of their size" icons_are_pngs_of_their_size
check "desktop-file-validate is clean, not even a hint" desktop_entry_is_valid
check "appstreamcli validate --no-net is clean" metainfo_is_valid
check "the manual page renders without warnings" manual_page_renders_without_warnings
check "the changelog's entry is this version" changelog_is_of_this_version
check "the unpacked program runs from a throwaway root" unpacked_program_runs_from_the_throwaway_root

echo "package checks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
