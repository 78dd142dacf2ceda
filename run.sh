#!/usr/bin/env bash
# Sets the machine up, builds the game and starts it. The game fills its play
# folder itself, from the source tree's data.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
source scripts/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$jobs" --target brawlhaven
exec build/release/brawlhaven "$@"
