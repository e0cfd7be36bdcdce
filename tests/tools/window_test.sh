#!/bin/sh
# The game in a real window on a virtual X display: a click on the menu's language button opens its panel, the arrow
# key moves the focus to Chinese and Return chooses it, which the settings file shows at once. The window survives
# being resized, SIGTERM ends the game with the slot saved, and the next launch, in full screen, does the same. A third
# launch is closed as by the window's own button, and saves the slot too.
#
#     window_test.sh LODEHAULER CLOSE_WINDOW
set -eu
game=$(readlink -f "$1")
close_window=$(readlink -f "$2")

if [ -z "${WINDOW_TEST_DISPLAY:-}" ]; then
    export WINDOW_TEST_DISPLAY=1
    exec xvfb-run --auto-servernum --server-args "-screen 0 1600x900x24" "$0" "$@"
fi

data=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$data"' EXIT

fail() {
    echo "$1; the game said:" >&2
    cat "$data/log" >&2
    exit 1
}

launch() {
    env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "$game" --data-dir "$data" >>"$data/log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name Lodehauler | head -n 1)
    xdotool windowfocus --sync "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 5  # The menu fades in.
}

# Ends the game in one of the ways a player or the system does: it must save the slot on its way out, and log no error.
end_by() {
    how=$1
    kill -0 "$pid" 2>/dev/null || fail "the game is gone"
    rm -f "$data/gameData.json"
    case $how in
        SIGTERM) kill -TERM "$pid" ;;
        *) "$close_window" "$window" || fail "the window could not be asked to close" ;;
    esac
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end on $how"
    wait "$pid" || fail "the game ended badly on $how"
    pid=
    [ -s "$data/gameData.json" ] || fail "the slot was not saved on $how"
    if grep -qi error "$data/log"; then fail "an error was logged"; fi
}

launch

# The language button, as a share of the window: the menu keeps its layout on any screen of this shape.
xdotool mousemove --window "$window" $((WIDTH * 137 / 1000)) $((HEIGHT * 829 / 1000)) click 1
sleep 1
for key in Down Return; do
    xdotool keydown "$key"
    sleep 0.15
    xdotool keyup "$key"
    sleep 0.5
done

chosen=
for _ in 1 2 3 4 5 6 7 8 9 10; do
    if grep -q '"language": 1' "$data/settings.json" 2>/dev/null; then
        chosen=yes
        break
    fi
    sleep 1
done
[ -n "$chosen" ] || fail "the window did not answer the click and the keys"

xdotool windowsize --sync "$window" 900 700
sleep 1
xdotool windowsize --sync "$window" 1400 600
sleep 2
end_by SIGTERM

sed -i 's/^{/{\n    "fullScreen": 1,/' "$data/settings.json"
launch
[ "$WIDTH" -ge 1600 ] || fail "the window is ${WIDTH} wide, not full screen"
end_by SIGTERM

launch
end_by "its close button"
