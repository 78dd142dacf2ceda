#!/usr/bin/env bash
# Builds the game as an install does, without its tests, in a build folder of
# its own beside the one given, with that one's compiler and flags so that the
# compiler cache serves it. Installs it into a temporary prefix and checks it
# as a desktop would see it, starts the installed program from another folder
# with a home of its own, then builds the Debian package and checks it.
#   scripts/install_test.sh <build folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tested="$(cd "${1:?usage: scripts/install_test.sh <build folder>}" && pwd)"
source "$root/scripts/setup.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "install test: $*" >&2; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"; }

echo "-- the game built alone"
build="$tested-install"
type="$(cached CMAKE_BUILD_TYPE "$tested")"
cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE="$type" \
    -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER "$tested")" \
    -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS "$tested")" \
    -DCMAKE_CXX_FLAGS_"${type^^}"="$(cached "CMAKE_CXX_FLAGS_${type^^}" "$tested")" \
    -DBRAWLHAVEN_WERROR="$(cached BRAWLHAVEN_WERROR "$tested")" >"$work/configure" 2>&1 ||
    fail "the build without tests does not configure: $(cat "$work/configure")"
! grep -qi "gtest" "$build/CMakeCache.txt" || fail "the build without tests looked for GoogleTest"
cmake --build "$build" -j"$jobs" >"$work/build" 2>&1 || fail "the build without tests failed: $(cat "$work/build")"
[ "$(cd "$build" && find . -maxdepth 1 -type f -executable | sort | tr '\n' ' ')" = "./brawlhaven ./draw_icons " ] ||
    fail "the build without tests built other programs: $(cd "$build" && find . -maxdepth 1 -type f -executable)"

version="$(cached CMAKE_PROJECT_VERSION "$build")"
app_id="$(cached BRAWLHAVEN_APP_ID "$build")"
[ -n "$version" ] && [ -n "$app_id" ] || fail "no project version or application id in $build/CMakeCache.txt"

# Every file the install lays out, relative to its prefix, as the package does
# under /usr.
layout() {
    echo "games/brawlhaven"
    (cd "$root/data" && find . -type f | sed 's|^\./|share/brawlhaven/|')
    echo "share/applications/$app_id.desktop"
    for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/brawlhaven.png"; done
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/man/man6/brawlhaven.6.gz"
    for doc in README.md copyright changelog.Debian.gz; do echo "share/doc/brawlhaven/$doc"; done
}

echo "-- install into a temporary prefix"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(layout | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the layout (< expected, > installed)"
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "$(appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$app_id.metainfo.xml")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata does not name release $version"
for size in 16 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/brawlhaven.png" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is not a $size x $size PNG"
done

echo "-- the installed program"
program="$prefix/games/brawlhaven"
[ "$("$program" --version)" = "Brawlhaven $version" ] || fail "--version does not print Brawlhaven $version"
"$program" --help | grep -q "^Usage: brawlhaven" || fail "--help prints no usage"
status=0
"$program" --no-such-option 2>"$work/refused" || status=$?
[ "$status" = 2 ] && grep -q "^Usage: brawlhaven" "$work/refused" || fail "an unknown option is not refused with the usage"

# Started from another folder with a fresh home, no display but offscreen, it
# fills its play folder and reaches the title screen.
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" && env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
    QT_QPA_PLATFORM=offscreen BRAWLHAVEN_QUIT_AT_TITLE=1 timeout 60 "$program" >"$work/started" 2>&1) ||
    fail "the installed program did not reach the title screen: $(cat "$work/started")"
grep -qx "brawlhaven: title screen reached" "$work/started" || fail "no title screen: $(cat "$work/started")"
# The running window names the installed entry, as Wayland's app id and the
# X11 window class that the entry's StartupWMClass matches.
entry="$prefix/share/applications/$app_id.desktop"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
grep -qx "brawlhaven: entry $app_id.desktop, window class $wm_class" "$work/started" ||
    fail "the window does not name the entry $app_id.desktop of window class $wm_class: $(cat "$work/started")"
diff -r "$prefix/share/brawlhaven" "$work/home/.local/share/brawlhaven" ||
    fail "the play folder is not the shipped data"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into the folder it was started from"

# Without its shipped data it says so and leaves no play folder behind.
mv "$prefix/share/brawlhaven" "$prefix/share/moved"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/xdg" "$program" 2>"$work/refused" ||
    status=$?
[ "$status" = 1 ] && grep -qx "brawlhaven: the play folder \"$work/xdg/brawlhaven\" cannot be filled: the shipped data is not in \"$prefix/share/brawlhaven\"" \
    "$work/refused" || fail "a missing data folder is not told by its installed place: $(cat "$work/refused")"
[ ! -e "$work/xdg/brawlhaven" ] || fail "a play folder was made without shipped data"
mv "$prefix/share/moved" "$prefix/share/brawlhaven"

# The README's uninstall, run in the prefix, leaves no file of the game. Its
# command must name paths inside the prefix only.
uninstall="$(sed -n '/^    cd \/usr\/local && sudo rm -r /,/[^\\]$/p' "$root/README.md" | sed 's/\\$//' | tr '\n' ' ')"
uninstall="${uninstall#*&& sudo }"
[[ "$uninstall" =~ ^rm\ -r(\ +[A-Za-z][^\ ]*)+\ *$ && "$uninstall" != *..* ]] ||
    fail "no README uninstall of relative paths found: $uninstall"
(cd "$prefix" && eval "$uninstall") 2>"$work/uninstall" || fail "the README's uninstall fails: $(cat "$work/uninstall")"
[ -z "$(find "$prefix" ! -type d)" ] || fail "the README's uninstall leaves $(find "$prefix" ! -type d)"

echo "-- the Debian package"
rm -f "$build"/brawlhaven_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack" 2>&1) || fail "cpack failed: $(cat "$work/cpack")"
deb="$(ls "$build"/brawlhaven_"$version"-*.deb)"
package_version="$(dpkg-deb -f "$deb" Version)"
mkdir "$work/deb" && dpkg-deb -x "$deb" "$work/deb"
[ "$(zcat "$work/deb/usr/share/doc/brawlhaven/changelog.Debian.gz" | head -1)" = \
  "brawlhaven ($package_version) unstable; urgency=medium" ] || fail "the changelog is not of version $package_version"
readme="$(zcat "$work/deb/usr/share/man/man6/brawlhaven.6.gz" | sed -n '/^\.SH SEE ALSO/,$s/^\.IR\{0,1\} \(\/[^ ]*README\.md\).*/\1/p' | head -n 1)"
[ -n "$readme" ] && [ -f "$work/deb$readme" ] || fail "the manual page does not point to the packaged README: $readme"
diff <(layout | sed 's|^|usr/|' | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the layout (< expected, > packaged)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "the package does not depend on the libraries it links"
lintian --fail-on error --display-info "$deb" >"$work/lintian" 2>&1 || fail "lintian reports an error: $(cat "$work/lintian")"
! grep ": hardening-" "$work/lintian" || fail "the program is built without Debian's hardening"
grep -v "^running with root" "$work/lintian" || true  # the warnings and notes kept
echo "Install test passed."
