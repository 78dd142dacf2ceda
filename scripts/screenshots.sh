#!/usr/bin/env bash
# Draws every screen of the gallery offscreen at 1024 x 768 and 1920 x 1080
# into build/shots/, with a contact sheet of them all (contact_sheet.png).
#   scripts/screenshots.sh [name-filter]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
source scripts/setup.sh

cmake -S . -B build/dev -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/dev -j"$jobs" --target gallery
rm -rf build/shots
QT_QPA_PLATFORM=offscreen BRAWLHAVEN_SOURCE_DIR="$root" build/dev/gallery build/shots "${1:-}"
echo "Contact sheet: $root/build/shots/contact_sheet.png"
