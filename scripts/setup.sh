# Sourced by run.sh and test.sh: installs with apt-get whatever the build
# needs and the machine lacks, and what checks the install and the package.
need=()
for pkg in g++ cmake make ccache qt6-base-dev libgl-dev libgtest-dev libgmock-dev fonts-dejavu-core clang libclang-rt-dev \
           desktop-file-utils appstream lintian dpkg-dev file; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
jobs=$(nproc 2>/dev/null || echo 2)
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths are hashed relative to the clone, and the build folder is not hashed,
# so a second clone in another folder reuses the first one's cache.
export CCACHE_BASEDIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_NOHASHDIR=1
