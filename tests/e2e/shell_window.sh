#!/usr/bin/env bash
# Both show programs under Xvfb with a window manager, handled as a person
# would: the setup dialog answered from the keyboard, the window checked for
# size and place and photographed, minimised and restored, then closed (the
# close box when windowed, the window manager's Alt+F4 in full screen); every
# run must end with exit code 0 and nothing on standard error.
# Usage: shell_window.sh BUILD_DIR   (screenshots go to BUILD_DIR/e2e-screenshots)
set -euo pipefail

build=$(cd "${1:?usage: shell_window.sh BUILD_DIR}" && pwd)
shots="$build/e2e-screenshots"
mkdir -p "$shots"
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""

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

screen_width=1280
screen_height=1024

# Xvfb picks a free display itself and tells us which. -retro paints the root
# with a stipple, so a window's black can be told from the background.
Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp -retro \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 "Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for 10 "the X server to answer" xdotool getdisplaygeometry

# A window manager with the close box at the left of the title bar (the
# window is as wide as the screen, so the right end is off screen) and Alt+F4.
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><titleLayout>CLI</titleLayout></theme>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
XDG_CONFIG_HOME="$work" openbox --sm-disable --config-file "$work/rc.xml" \
    >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
wait_for 10 "the window manager" wm_ready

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

# brightest PNG FILE X Y W H: the largest channel value (0..1) in the region.
brightest() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:maxima]' info:
}

process_gone() {
    ! kill -0 "$program_pid" 2>/dev/null
}

# click_dialog DIALOG X Y: a click at dialog units (X, Y) of the 179 x 88 dialog.
click_dialog() {
    local dx dy dw dh
    read -r dx dy dw dh _ < <(geometry "$1")
    xdotool mousemove $((dx + $2 * dw / 179)) $((dy + $3 * dh / 88)) click 1
}

# run_show NAME PROGRAM MODE INPUT: MODE is "fullscreen" (Enter in the dialog)
# or "windowed-16x9" ("Windowed" and "Force 16:9" on, then "Run ... "), INPUT
# "keyboard" (Tab, Space, Enter) or "mouse" (clicks on the buttons).
run_show() {
    local name=$1 program=$2 mode=$3 input=$4
    echo "== $name: $mode, $input"
    (cd "$work" && SDL_AUDIODRIVER=dummy exec "$build/$program" >"$work/$name.out" \
        2>"$work/$name.err") &
    program_pid=$!

    wait_for 30 "the setup dialog" xdotool search --name 'Quillastra by TRN'
    local dialog
    dialog=$(xdotool search --name 'Quillastra by TRN' | head -n1)
    wait_for 10 "the dialog to be shown" map_state_is "$dialog" IsViewable
    read -r dx dy dw dh _ < <(geometry "$dialog")
    # Centred on the screen (the title bar may shift it a little).
    [ $((2 * dx + dw - screen_width)) -le 4 ] && [ $((screen_width - 2 * dx - dw)) -le 4 ] ||
        fail "dialog not centred horizontally: $dx $dw"
    [ $((2 * dy + dh - screen_height)) -le 40 ] && [ $((screen_height - 2 * dy - dh)) -le 40 ] ||
        fail "dialog not centred vertically: $dy $dh"
    import -window "$dialog" "$shots/$name-dialog.png"
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog cannot be activated"
    if [ "$mode" = fullscreen ]; then
        xdotool key Return
    elif [ "$input" = keyboard ]; then
        xdotool key Tab Tab Tab space Tab space Return
    else
        click_dialog "$dialog" 89 44  # "Windowed"
        sleep 0.2
        click_dialog "$dialog" 138 44  # "Force 16:9"
        sleep 0.2
        import -window "$dialog" "$shots/$name-dialog-$mode.png"
        click_dialog "$dialog" 71 71  # "Run ... "
    fi

    wait_for 30 "the show's window" xdotool search --name '= Quillastra TRN 2008 ='
    local window
    window=$(xdotool search --name '= Quillastra TRN 2008 =' | head -n1)
    wait_for 10 "the show's window to be shown" map_state_is "$window" IsViewable
    xdotool search --name 'Quillastra by TRN' >/dev/null 2>&1 && fail "the dialog is still open"
    sleep 0.5
    read -r x y w h _ < <(geometry "$window")
    local shot="$shots/$name-$mode.png"
    import -window root "$shot"
    if [ "$mode" = fullscreen ]; then
        [ "$x $y $w $h" = "0 0 $screen_width $screen_height" ] ||
            fail "full screen window at $x,$y size ${w}x$h"
        [ "$(brightest "$shot" 0 0 $screen_width $screen_height)" = 0 ] ||
            fail "the window does not cover the screen, or is not cleared"
    else
        read -r left _ top _ < <(frame_extents "$window")
        # The frame's outer corner at (50, 50), the drawing area 16:9 of the width.
        [ "$((x - left)) $((y - top)) $w $h" = "50 50 1280 720" ] ||
            fail "windowed frame at $((x - left)),$((y - top)) size ${w}x$h"
        [ "$(brightest "$shot" 200 200 400 400)" = 0 ] || fail "the window is not cleared"
        [ "$(brightest "$shot" 0 0 40 40)" != 0 ] || fail "the background is not visible"
        [ "$(brightest "$shot" 0 $((y + h + 10)) 400 100)" != 0 ] ||
            fail "the window is taller than 16:9"
    fi

    xdotool windowminimize "$window"
    wait_for 10 "the window to be minimised" map_state_is "$window" IsUnMapped
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null || fail "the show ended while minimised"
    xdotool windowactivate "$window"
    wait_for 10 "the window to be restored" map_state_is "$window" IsViewable
    sleep 0.5
    read -r x2 y2 w2 h2 _ < <(geometry "$window")
    [ "$x2 $y2 $w2 $h2" = "$x $y $w $h" ] || fail "restored at $x2,$y2 size ${w2}x$h2"
    import -window root "$shots/$name-$mode-restored.png"

    if [ "$mode" = fullscreen ]; then
        xdotool key alt+F4
    else
        # The close box: the first button of the title bar, at its left end.
        read -r left _ top _ < <(frame_extents "$window")
        xdotool mousemove $((x - left + top / 2 + 1)) $((y - top / 2)) click 1
    fi
    wait_for 15 "the show to end" process_gone
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" = 0 ] || fail "$name ended with exit code $status"
    [ ! -s "$work/$name.err" ] || fail "$name wrote to standard error"
    xdotool search --name '= Quillastra TRN 2008 =' >/dev/null 2>&1 &&
        fail "the show's window is still there"
    echo "   ok: ${w}x$h at $x,$y, minimised, restored, closed with exit code 0"
}

# Escape in the dialog: "Quit", exit code 0, and no show window ever.
run_quit() {
    local name=$1 program=$2
    echo "== $name: Escape in the dialog"
    (cd "$work" && SDL_AUDIODRIVER=dummy exec "$build/$program" >"$work/$name.out" \
        2>"$work/$name.err") &
    program_pid=$!
    wait_for 30 "the setup dialog" xdotool search --name 'Quillastra by TRN'
    local dialog
    dialog=$(xdotool search --name 'Quillastra by TRN' | head -n1)
    wait_for 10 "the dialog to be shown" map_state_is "$dialog" IsViewable
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog cannot be activated"
    xdotool key Escape
    wait_for 15 "the program to end" process_gone
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" = 0 ] || fail "$name ended with exit code $status after Quit"
    [ ! -s "$work/$name.err" ] || fail "$name wrote to standard error"
    xdotool search --name '= Quillastra TRN 2008 =' >/dev/null 2>&1 &&
        fail "a show window was opened"
    echo "   ok: ended with exit code 0 and opened no window"
}

run_quit quillastra quillastra
run_show quillastra quillastra fullscreen keyboard
run_show quillastra quillastra windowed-16x9 keyboard
run_show quillastra-single-sample quillastra-single-sample fullscreen keyboard
run_show quillastra-single-sample quillastra-single-sample windowed-16x9 mouse
echo "shell end to end: all runs passed"
