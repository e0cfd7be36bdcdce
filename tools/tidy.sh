#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over the given C++ files, or over every one of src/, tools/ and tests/,
# and fails if any check speaks. It reads the commands of build/release (configure it first). A whole pass with the
# analyzer takes long: name the files a change touches. JOBS=N sets how many files are read at once (2).
set -eu
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build="$root/build/release"
# clang-tidy 14 cannot read all of our C++20: parenthesised aggregates and some ranges.
tidy=${CLANG_TIDY:-clang-tidy-16}
command -v "$tidy" >/dev/null || { echo "tidy.sh: $tidy is missing (Debian: apt-get install clang-tidy-16)" >&2; exit 2; }
[ -f "$build/compile_commands.json" ] || { echo "tidy.sh: configure first: cmake --preset release" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build's commands are GCC's. Clang does not know a few of its flags, and cannot read the precompiled headers
# that GCC keeps beside their source, so each target's list of headers is included from a copy instead.
for list in "$build"/CMakeFiles/*/cmake_pch.hxx; do
    [ -f "$list" ] || continue
    target=$(basename "$(dirname "$list")")
    mkdir -p "$work/$target"
    cp "$list" "$work/$target/"
done
sed -e 's/ -fpch-preprocess//g; s/ -Winvalid-pch//g; s/ -Wno-restrict//g; s/ -Wno-stringop-overflow//g' \
    -e "s# -include [^ ]*/CMakeFiles/\([^/ ]*\)/cmake_pch\.hxx# -include $work/\1/cmake_pch.hxx#g" \
    "$build/compile_commands.json" >"$work/compile_commands.json"

# shellcheck disable=SC2046 # the paths have no spaces
[ $# -gt 0 ] || set -- $(find "$root/src" "$root/tools" "$root/tests" -name '*.cpp' | sort)
printf '%s\n' "$@" | xargs -P "${JOBS:-2}" -n 1 "$tidy" -p "$work" --quiet --warnings-as-errors='*' 2>/dev/null
