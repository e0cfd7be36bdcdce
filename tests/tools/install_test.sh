#!/bin/sh
# The installed game runs from wherever its folder is moved: installed into one prefix and moved to another, it tells
# its version, lists the scenes of its installed assets, and shows its menu for a few seconds without an error. The
# desktop entry, the icons and the licences are in place.
#
#     install_test.sh BUILD_FOLDER
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "install_test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
cd "$scratch"  # Not the build, so nothing can be found by chance beside the working folder.
prefix=$scratch/moved
game=$prefix/bin/lodehauler

for file in share/applications/lodehauler.desktop share/icons/hicolor/scalable/apps/lodehauler.svg \
    share/icons/hicolor/16x16/apps/lodehauler.png share/icons/hicolor/512x512/apps/lodehauler.png \
    share/lodehauler/baked/sprites.txt share/lodehauler/baked/fonts/cjk.ttc share/doc/lodehauler/licences/fonts-sora \
    share/doc/lodehauler/licences/libsdl2-dev share/doc/lodehauler/licences/fluidr3mono-gm-soundfont; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/share/lodehauler/assets/art" ] || fail "the art sources are installed"

"$game" --version | grep -qx 'Lodehauler [0-9.]*' || fail "no version"
if "$game" --scene Nowhere >"$scratch/scenes" 2>&1; then fail "an unknown scene was accepted"; fi
grep -q 'the scenes are .*Menu' "$scratch/scenes" || fail "the installed scenes are not found: $(cat "$scratch/scenes")"

# The menu loads every font and most of the art: it must still be running when it is told to stop.
status=0
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 4 "$game" --data-dir "$scratch/data" >"$scratch/log" 2>&1 ||
    status=$?
[ "$status" -eq 124 ] || [ "$status" -eq 0 ] || fail "the game stopped with $status: $(cat "$scratch/log")"
[ ! -s "$scratch/log" ] || fail "the game reported: $(cat "$scratch/log")"
