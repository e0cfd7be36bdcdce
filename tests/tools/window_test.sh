#!/bin/sh
# The game in a real window on a virtual X display: a click on the menu's language button opens its panel, the arrow
# key moves the focus to Chinese and Return chooses it, which the settings file shows at once.
#
#     window_test.sh LODEHAULER
set -eu
game=$(readlink -f "$1")

if [ -z "${WINDOW_TEST_DISPLAY:-}" ]; then
    export WINDOW_TEST_DISPLAY=1
    exec xvfb-run --auto-servernum --server-args "-screen 0 1600x900x24" "$0" "$@"
fi

data=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "$game" --data-dir "$data" >"$data/log" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --name Lodehauler | head -n 1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 5  # The menu fades in.

# The language button, as a share of the window: the menu keeps its layout on any screen of this shape.
xdotool mousemove --window "$window" $((WIDTH * 137 / 1000)) $((HEIGHT * 829 / 1000)) click 1
sleep 1
for key in Down Return; do
    xdotool keydown "$key"
    sleep 0.15
    xdotool keyup "$key"
    sleep 0.5
done

for _ in 1 2 3 4 5 6 7 8 9 10; do
    if grep -q '"language": 1' "$data/settings.json" 2>/dev/null; then
        kill "$pid"
        wait "$pid" || true
        exit 0
    fi
    sleep 1
done
echo "the window did not answer the click and the keys; the game said:" >&2
cat "$data/log" >&2
exit 1
