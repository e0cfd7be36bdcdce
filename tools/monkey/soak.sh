#!/bin/sh
# Lets the monkey loose on one scene for a long while, from a new player's slot or a finished one, and prints one row
# of the table: scene, profile, platform, seed, frames, result. Every row plays in its own process, so one fault stops
# only its row.
#
#     tools/monkey/soak.sh BUILD SCENE fresh|finished desktop|touch SEED FRAMES
#
# SCENE is Menu, Open, Space, Landing, GameEnding, Surface, StripWorld, or Planet0 to Planet5 (Planet5 is the time
# crack). Under build/sanitize it runs under the address and undefined-behaviour sanitizers. The full output of a
# failed row stays in $TMPDIR/soak-*.
set -eu
[ $# -eq 6 ] || { sed -n '2,10p' "$0" >&2; exit 2; }
build=$1 scene=$2 profile=$3 platform=$4 seed=$5 frames=$6
root=$(dirname "$(readlink -f "$0")")/../..
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
# With its shader cache on, the software graphics driver can still be busy at exit when the leak check stops every
# thread, and the check itself then crashes ("Tracer caught signal 11") after a run that was clean.
export MESA_SHADER_CACHE_DISABLE="${MESA_SHADER_CACHE_DISABLE:-true}"
work=$(mktemp -d "${TMPDIR:-/tmp}/soak-XXXXXX")
touch=
[ "$platform" = touch ] && touch=--touch

# A finished slot: the time crack's test builds one, up to where its runs begin.
finished="${TMPDIR:-/tmp}/soak-finished-slot"
if [ "$profile" = finished ] && [ ! -d "$finished" ]; then
    sed '/^# The truck as it stands/q' "$root/tests/play/slow/time_crack_siege.play" >"$work/finish.play"
    mkdir -p "$finished.new"
    "$build/bin/playtest" --seed 1 --data-dir "$finished.new" "$work/finish.play" >"$work/finish.log" 2>&1
    mv "$finished.new" "$finished"
fi
mkdir "$work/data"
[ "$profile" = finished ] && cp -r "$finished/." "$work/data/"

options=
case $scene in
Menu) : ;;
Surface | StripWorld) options="--scene $scene" ;;
Planet[0-5])
    cat >>"$work/run.play" <<EOF
call GameManager.GoToSpaceScene
until GameManager.thisGameScene == Space 60
call SpaceMainCanvas.LevelSelectButton ${scene#Planet}
call GameManager.GoToPlanetScene
until GameManager.thisGameScene == Planet 60
EOF
    ;;
*) echo "call GameManager.GoTo${scene}Scene" >>"$work/run.play" ;;
esac
echo "monkey $frames" >>"$work/run.play"

# shellcheck disable=SC2086
if "$build/bin/playtest" --seed "$seed" $touch $options --data-dir "$work/data" "$work/run.play" >"$work/log" 2>&1; then
    result=ok
    rm -rf "$work"
else
    result="FAILED ($work/log): $(grep -m1 -E 'ERROR: |runtime error|playtest: ' "$work/log" || tail -n1 "$work/log")"
fi
printf '| %s | %s | %s | %s | %s | %s |\n' "$scene" "$profile" "$platform" "$seed" "$frames" "$result"
