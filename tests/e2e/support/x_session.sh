# Shared pieces of the end-to-end scripts: a private X server with a window
# manager, waiting with deadlines, window geometry and screenshot checks.
# Source it after setting `work` (a scratch directory); call start_x_session.

xvfb_pid=""
wm_pid=""
program_pid=""

# show_script_arguments SCRIPT BUILD [DATA]: the build (absolute), its
# screenshot directory (made) and the data directory of a script that runs
# the show, from the script's arguments.
show_script_arguments() {
    build=$(cd "${2:?usage: $1 BUILD_DIR [DATA_DIR]}" && pwd)
    shots="$build/e2e-screenshots"
    mkdir -p "$shots"
    data=$(data_directory "$build" "${3:-}")
}

# data_directory BUILD [DATA]: the baked data the show runs in (BUILD/data by default).
data_directory() {
    (cd "${2:-$1/data}" 2>/dev/null && pwd) || {
        echo "FAIL: no baked data in ${2:-$1/data} (scripts/setup bakes it)" >&2
        exit 1
    }
}

cleanup() {
    for pid in "$program_pid" "$wm_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.err; do
        [ -s "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
    done
    exit 1
}

# wait_for SECONDS DESCRIPTION COMMAND...: retries COMMAND until it succeeds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.2
    done
}

# start_x_session WIDTH HEIGHT: Xvfb on a free display (-retro paints the root
# with a stipple, so a window can be told from the background) and openbox
# with the close box at the left of the title bar and Alt+F4.
start_x_session() {
    screen_width=$1
    screen_height=$2
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -retro \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 20 "Xvfb" test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    wait_for 10 "the X server to answer" xdotool getdisplaygeometry
    cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><titleLayout>CLI</titleLayout></theme>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
    # The window manager occasionally fails to come up; another start gets it.
    # One that has already ended is started again at once.
    local attempt
    for attempt in 1 2 3; do
        XDG_CONFIG_HOME="$work" openbox --sm-disable --config-file "$work/rc.xml" \
            >>"$work/openbox.log" 2>&1 &
        wm_pid=$!
        local deadline=$((SECONDS + 20))
        until wm_ready >/dev/null 2>&1 || [ $SECONDS -ge $deadline ] ||
            ! kill -0 "$wm_pid" 2>/dev/null; do
            sleep 0.2
        done
        wm_ready >/dev/null 2>&1 && return 0
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        sleep 1
    done
    {
        kill -0 "$xvfb_pid" 2>/dev/null || echo "the X server has ended"
        echo "--- openbox:" && tail -n 20 "$work/openbox.log"
        echo "--- Xvfb:" && tail -n 20 "$work/xvfb.log"
    } >&2
    fail "timed out waiting for the window manager"
}

wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

geometry() {  # prints "x y width height map-state" of a window's client area
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} /Map State:/ {m=$3}
        END {print x, y, w, h, m}'
}

map_state_is() {
    [ "$(geometry "$1" | cut -d' ' -f5)" = "$2" ]
}

frame_extents() {  # left right top bottom
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# brightest PNG X Y W H: the largest channel value (0..1) in the region.
brightest() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:maxima]' info:
}

# painted PNG X Y W H: succeeds when the region holds a picture, neither
# black nor one flat colour.
painted() {
    local spread
    spread=$(convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray \
        -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }'
}

# window_painted WINDOW: photographs the screen and succeeds once the window
# shows a picture (the opening seconds of the show may still be dark).
window_painted() {
    local x y w h
    read -r x y w h _ < <(geometry "$1")
    import -window root "$work/painted.png"
    painted "$work/painted.png" "$x" "$y" "$w" "$h"
}

process_gone() {
    ! kill -0 "$program_pid" 2>/dev/null
}

# answer_dialog KEYS...: waits for the setup dialog and types KEYS into it.
answer_dialog() {
    wait_for 30 "the setup dialog" xdotool search --name 'Quillastra by TRN'
    dialog=$(xdotool search --name 'Quillastra by TRN' | head -n1)
    wait_for 10 "the dialog to be shown" map_state_is "$dialog" IsViewable
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog cannot be activated"
    xdotool key "$@"
}

# show_window: waits for the show's window to be shown and prints its id.
show_window() {
    wait_for 60 "the show's window" xdotool search --name '= Quillastra TRN 2008 ='
    local window
    window=$(xdotool search --name '= Quillastra TRN 2008 =' | head -n1)
    wait_for 10 "the show's window to be shown" map_state_is "$window" IsViewable
    echo "$window"
}

# finish_program NAME: waits for the program to end and checks exit code 0.
finish_program() {
    wait_for 60 "$1 to end" process_gone
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" = 0 ] || fail "$1 ended with exit code $status"
}
