#!/usr/bin/env bash
# Builds the game as an install does, without its tests, in a build folder of
# its own beside the one given, with that one's compiler and flags so that the
# compiler cache serves it, under a umask that shuts out everyone but the
# builder. Installs it into a temporary prefix and checks it as a desktop
# would see it, starts the installed program from another folder with a home
# of its own, then builds the Debian package and checks it, packs it again at a
# time of the builder's, and builds it again from a copy of the sources,
# elsewhere and later, for the same bytes.
#   scripts/install_test.sh <build folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tested="$(cd "${1:?usage: scripts/install_test.sh <build folder>}" && pwd)"
source "$root/scripts/setup.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The package's times are the release's unless the builder sets them.
unset SOURCE_DATE_EPOCH

fail() { echo "install test: $*" >&2; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"; }

# Configures and builds the sources in $1 into the folder $2 as an install
# does, afresh whatever the folder's cache held before.
type="$(cached CMAKE_BUILD_TYPE "$tested")"
build_game() {
    cmake --fresh -S "$1" -B "$2" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE="$type" \
        -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER "$tested")" \
        -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS "$tested")" \
        -DCMAKE_CXX_FLAGS_"${type^^}"="$(cached "CMAKE_CXX_FLAGS_${type^^}" "$tested")" \
        -DBRAWLHAVEN_WERROR="$(cached BRAWLHAVEN_WERROR "$tested")" >"$work/configure" 2>&1 ||
        fail "the build without tests does not configure: $(cat "$work/configure")"
    cmake --build "$2" -j"$jobs" >"$work/build" 2>&1 || fail "the build without tests failed: $(cat "$work/build")"
}
# Whether the program $1 calls the stack protector's check, which lintian does
# not look for.
protected() { nm -D --undefined-only "$1" | grep -w __stack_chk_fail >/dev/null; }
# Every folder and file under $1 that not everyone can read: folders and the
# program are 0755, the other files 0644.
unreadable() {
    find "$1" \( -type d -o -path "*/games/brawlhaven" \) ! -perm 0755 -o -type f ! -path "*/games/brawlhaven" ! -perm 0644
}

echo "-- the game built alone"
umask 077
build="$tested-install"
build_game "$root" "$build"
! grep -qi "gtest" "$build/CMakeCache.txt" || fail "the build without tests looked for GoogleTest"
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
    (cd "$root" && ls docs/* | sed 's|^|share/doc/brawlhaven/|')
}

echo "-- install into a temporary prefix"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(layout | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the layout (< expected, > installed)"
[ -z "$(unreadable "$prefix")" ] || fail "installed under umask 077, not everyone can read: $(unreadable "$prefix")"
for picture in $(sed -n 's/^ *!\[[^]]*\](\([^)]*\))$/\1/p' "$prefix/share/doc/brawlhaven/README.md"); do
    [ -f "$prefix/share/doc/brawlhaven/$picture" ] || fail "the installed README shows $picture, which is not installed"
done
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
protected "$program" || fail "the program is built without the stack protector"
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

# Without a display, none named or one that does not answer, it says so and
# writes nothing.
for display in "" :97; do
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" XDG_DATA_HOME="$work/xdg" "$program" \
        2>"$work/refused" || status=$?
    [ "$status" = 1 ] && grep -q "^brawlhaven: no display found" "$work/refused" ||
        fail "a start with DISPLAY=\"$display\" is not refused: $(cat "$work/refused")"
    [ ! -e "$work/xdg" ] || fail "a start with DISPLAY=\"$display\" made $(find "$work/xdg")"
done

# Without its shipped data it says so and leaves no play folder behind.
mv "$prefix/share/brawlhaven" "$prefix/share/moved"
status=0
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/xdg" "$program" 2>"$work/refused" || status=$?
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
# Packs $1's build into $2.
package() {
    rm -f "$1"/brawlhaven_*.deb
    (cd "$1" && cpack -G DEB >"$work/cpack" 2>&1) || fail "cpack failed: $(cat "$work/cpack")"
    mv "$(ls "$1"/brawlhaven_"$version"-*.deb)" "$2"
}
deb="$work/brawlhaven.deb"
package "$build" "$deb"
package_version="$(dpkg-deb -f "$deb" Version)"
mkdir "$work/deb" && dpkg-deb -x "$deb" "$work/deb"
[ "$(zcat "$work/deb/usr/share/doc/brawlhaven/changelog.Debian.gz" | head -1)" = \
  "brawlhaven ($package_version) unstable; urgency=medium" ] || fail "the changelog is not of version $package_version"
readme="$(zcat "$work/deb/usr/share/man/man6/brawlhaven.6.gz" | sed -n '/^\.SH SEE ALSO/,$s/^\.IR\{0,1\} \(\/[^ ]*README\.md\).*/\1/p' | head -n 1)"
[ -n "$readme" ] && [ -f "$work/deb$readme" ] || fail "the manual page does not point to the packaged README: $readme"
diff <( (layout; echo share/lintian/overrides/brawlhaven) | sed 's|^|usr/|' | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the layout (< expected, > packaged)"
shut="$(dpkg-deb -c "$deb" | awk '{print $1, $6}' |
        grep -v -e '^drwxr-xr-x ' -e '^-rwxr-xr-x ./usr/games/brawlhaven$' -e '^-rw-r--r-- ' || true)"
[ -z "$shut" ] || fail "packed under umask 077, not everyone can read: $shut"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "the package does not depend on the libraries it links"
protected "$work/deb/usr/games/brawlhaven" || fail "the packaged program is built without the stack protector"
# Every tag lintian shows is printed; an error, a warning other than the one
# every first upload gets, or a hardening tag fails.
lintian -EvIL +pedantic --fail-on error "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian reports an error or did not run: $(cat "$work/lintian")"
grep -v -e "^running with root" -e "^N: " "$work/lintian" || true
! grep "^[EW]: " "$work/lintian" | grep -v ": initial-upload-closes-no-bugs " || fail "lintian warns of the package"
! grep ": hardening-" "$work/lintian" || fail "the program is built without Debian's hardening"

# Every time the package $1 stamps, once each, as "YYYY-MM-DD hh:mm:ss" in UTC:
# its members', and those of the files in its control and data archives.
stamps() {
    rm -rf "$work/members" && mkdir "$work/members"
    {
        (cd "$work/members" && ar xo "$1")
        for member in "$work/members"/*; do date -u -d "@$(stat -c %Y "$member")" '+%F %T'; done
        for part in --ctrl-tarfile --fsys-tarfile; do
            dpkg-deb "$part" "$1" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}'
        done
    } 2>&1 | sort -u
}
# The package's times are the release's, which its changelog dates, unless the
# builder sets SOURCE_DATE_EPOCH: then they are the builder's.
released="$(zcat "$work/deb/usr/share/doc/brawlhaven/changelog.Debian.gz" | sed -n 's/^ -- .*>  //p')"
[ "$(stamps "$deb")" = "$(date -u -d "$released" '+%F %T')" ] ||
    fail "the package's times are not the release's, $released: $(stamps "$deb")"
builders=1700000000
SOURCE_DATE_EPOCH="$builders" package "$build" "$work/builders.deb"
[ "$(stamps "$work/builders.deb")" = "$(date -u -d "@$builders" '+%F %T')" ] ||
    fail "a package built with SOURCE_DATE_EPOCH=$builders does not carry its time: $(stamps "$work/builders.deb")"

echo "-- the same package from a copy of the sources, elsewhere, later"
# The copy's files are as new as the copy, and its build folder lies elsewhere,
# but as deep inside the copy as the first one inside the sources: the cache
# sees the compile lines relative to the copy's own root and still serves it.
copy="$work/copy"
mkdir "$copy"
umask 022
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xmf -
copy_build="$copy/$(realpath -m --relative-to="$root" "$build")"
[[ "$copy_build" == "$copy"/../* ]] && copy_build="$copy/build"
CCACHE_BASEDIR="$copy" build_game "$copy" "$copy_build"
package "$copy_build" "$work/again.deb"
cmp -s "$deb" "$work/again.deb" ||
    fail "two builds of the same sources give different packages; their listings differ by:
$(diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$work/again.deb"))"
echo "Install test passed."
