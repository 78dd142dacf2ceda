#!/usr/bin/env bash
# Parses each file of a batch on its own, with its batch's compile line and
# -fsyntax-only, from a batched build folder's compile_commands.json. A file
# that lacks an include still compiles in its batch when an earlier file of the
# batch includes it; here it fails. A batch's first file already compiles as if
# alone, as does every file a target keeps out of its batches, so neither is
# parsed again. The compiler cache keeps what it parsed.
#   scripts/alone.sh <build folder>
set -euo pipefail
build="$(cd "${1:?usage: scripts/alone.sh <build folder>}" && pwd)"
jobs="${jobs:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# The build's launcher, the compiler cache, if it found one.
launcher="$(sed -n 's/^CCACHE_PROGRAM:[A-Z]*=//p' "$build/CMakeCache.txt" | grep -v NOTFOUND || true)"
[ -z "$launcher" ] || launcher="$(printf %q "$launcher")"

# Each batch's entry: its folder, its command (JSON's escapes undone: CMake
# escapes only backslashes and quotes) and its generated file, which includes
# the batch's sources one by one.
parsed=()
while IFS=' ' read -r key value; do
    case "$key" in
        directory) directory="$value" ;;
        command) command="$value" ;;
        file)
            [[ "$value" =~ /Unity/unity_[0-9]+_cxx\.cxx$ ]] || continue
            # The command ends "-o <object> -c <batch>".
            command="${command% -o *}"
            while IFS= read -r source; do
                printf -v source %q "$source"
                parsed+=("$directory" "$launcher $command -fsyntax-only -c $source")
            done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$value" | tail -n +2) ;;
    esac
done < <(sed -n 's/^  "\(directory\|command\|file\)": "\(.*\)",\{0,1\}$/\1 \2/; T; s/\\\(.\)/\1/g; p' \
             "$build/compile_commands.json")
[ ${#parsed[@]} -gt 0 ] || { echo "no batches in $build/compile_commands.json" >&2; exit 1; }

# Each file's errors are printed together; every file is parsed, whatever fails.
printf '%s\0' "${parsed[@]}" |
    xargs -0 -n 2 -P "$jobs" bash -c 'cd "$1" && out="$(eval "$2" 2>&1)" || { printf "%s\n" "$out" >&2; exit 1; }' _ ||
    { echo "a file of a batch does not compile on its own" >&2; exit 1; }
echo "$(( ${#parsed[@]} / 2 )) files of batches parse on their own."
