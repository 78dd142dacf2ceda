#!/usr/bin/env bash
# Installs a built game into a temporary prefix and checks it as a desktop
# would see it, starts the installed program from another folder with a home
# of its own, then builds the Debian package and checks its contents.
#   scripts/install_test.sh <build folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: scripts/install_test.sh <build folder>}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "install test: $*" >&2; exit 1; }

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
app_id=org.brawlhaven.Brawlhaven

# Every file the install lays out, relative to its prefix; the program's folder
# is given, since the Debian package keeps it elsewhere.
layout() {
    local bindir="$1"
    echo "$bindir/brawlhaven"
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
diff <(layout bin | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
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
program="$prefix/bin/brawlhaven"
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
diff -r "$prefix/share/brawlhaven" "$work/home/.local/share/brawlhaven" ||
    fail "the play folder is not the shipped data"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into the folder it was started from"

# Without its shipped data it says so and leaves no play folder behind.
mv "$prefix/share/brawlhaven" "$prefix/share/moved"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/xdg" "$program" 2>"$work/refused" ||
    status=$?
[ "$status" = 1 ] && grep -q "^brawlhaven: the play folder \"$work/xdg/brawlhaven\" cannot be filled: the shipped data is not in" \
    "$work/refused" || fail "a missing data folder is not told: $(cat "$work/refused")"
[ ! -e "$work/xdg/brawlhaven" ] || fail "a play folder was made without shipped data"

echo "-- the Debian package"
rm -f "$build"/brawlhaven_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack" 2>&1) || fail "cpack failed: $(cat "$work/cpack")"
deb="$(ls "$build"/brawlhaven_"$version"-*.deb)"
diff <(layout games | sed 's|^|usr/|' | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the layout (< expected, > packaged)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "the package does not depend on the libraries it links"
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian reports an error: $(cat "$work/lintian")"
grep -v "^running with root" "$work/lintian" || true  # the warnings kept
echo "Install test passed."
