#!/usr/bin/env bash
# Sets the machine up, builds the game and starts it in the play folder.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
source scripts/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$jobs" --target brawlhaven

play="${XDG_DATA_HOME:-$HOME/.local/share}/brawlhaven"
mkdir -p "$play"
cp -rn data/. "$play/"   # never overwrite what the player already has

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "brawlhaven: no display found (set DISPLAY or run under Xvfb)" >&2
    exit 1
fi
cd "$play"
exec "$root/build/release/brawlhaven"
