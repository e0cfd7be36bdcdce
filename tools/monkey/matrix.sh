#!/bin/sh
# The monkey on every scene, from both slots, on both platforms, ROUNDS times with new seeds, two rows at a time; the
# table goes to standard output. FIRST_ROUND, 1 by default, gives a later pass seeds of its own.
#
#     tools/monkey/matrix.sh BUILD FRAMES_PER_ROW [ROUNDS [FIRST_ROUND]]
set -eu
[ $# -ge 2 ] || { sed -n '2,6p' "$0" >&2; exit 2; }
here=$(dirname "$(readlink -f "$0")")
build=$1 frames=$2 rounds=${3:-1} first=${4:-1}
"$here/soak.sh" "$build" Menu finished desktop 1 1 >/dev/null  # Builds the finished slot once, before the rows race.
echo '| scene | profile | platform | seed | frames | result |'
echo '|---|---|---|---|---|---|'
row=0
for round in $(seq "$first" $((first + rounds - 1))); do
    for scene in Menu Open Space Planet0 Planet1 Planet2 Planet3 Planet4 Planet5 Landing GameEnding Surface StripWorld; do
        for profile in fresh finished; do
            for platform in desktop touch; do
                row=$((row + 1))
                echo "$build $scene $profile $platform $((round * 1000 + row)) $frames"
            done
        done
    done
done | xargs -L1 -P2 "$here/soak.sh"
