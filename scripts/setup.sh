# Sourced by run.sh and test.sh: installs with apt-get whatever the build
# needs and the machine lacks, what checks the install and the package, and
# the desktop locales the locale test plays the game under.
need=()
for pkg in g++ cmake make ccache qt6-base-dev libgl-dev libgtest-dev libgmock-dev fonts-dejavu-core clang libclang-rt-dev \
           desktop-file-utils appstream lintian dpkg-dev file locales; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
# A comma-decimal desktop and a Turkish one, whose letter case differs from
# every other's; locale -a spells them de_DE.utf8 and tr_TR.utf8.
locales_missing=()
locales_made="$(locale -a 2>/dev/null || true)"
for loc in de_DE tr_TR; do
    grep -qx "$loc.utf8" <<<"$locales_made" || locales_missing+=("$loc")
done
if [ ${#locales_missing[@]} -gt 0 ]; then
    echo "Making the locales: ${locales_missing[*]}"
    for loc in "${locales_missing[@]}"; do
        if grep -q "^# *$loc.UTF-8 UTF-8" /etc/locale.gen; then
            "${sudo_cmd[@]}" sed -i "s/^# *\($loc.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        elif ! grep -q "^$loc.UTF-8 UTF-8" /etc/locale.gen; then
            echo "$loc.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths are hashed relative to the clone, and the build folder is not hashed,
# so a second clone in another folder reuses the first one's cache.
export CCACHE_BASEDIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_NOHASHDIR=1
