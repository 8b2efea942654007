#!/usr/bin/env bash
# Both show programs under Xvfb with a window manager, handled as a person
# would: the setup dialog answered from the keyboard, the window checked for
# size and place and photographed, minimised and restored, then closed (the
# close box when windowed, the window manager's Alt+F4 in full screen); every
# run must end with exit code 0 and nothing on standard error.
# The show runs in the baked data directory with the dummy sound driver.
# Usage: shell_window.sh BUILD_DIR [DATA_DIR]   (screenshots go to BUILD_DIR/e2e-screenshots)
set -euo pipefail

work=$(mktemp -d)
source "$(dirname "$0")/support/x_session.sh"
show_script_arguments shell_window.sh "$@"
start_x_session 1280 1024

# click_dialog DIALOG X Y: a click at dialog units (X, Y) of the 179 x 88 dialog.
click_dialog() {
    local dx dy dw dh
    read -r dx dy dw dh _ < <(geometry "$1")
    xdotool mousemove $((dx + $2 * dw / 179)) $((dy + $3 * dh / 88)) click 1
}

# start_program NAME PROGRAM: starts the program in the data directory, its
# output in $work/NAME.out and .err, and waits for its setup dialog, whose
# window id it leaves in program_dialog.
start_program() {
    local name=$1 program=$2
    (cd "$data" && SDL_AUDIODRIVER=dummy exec "$build/$program" >"$work/$name.out" \
        2>"$work/$name.err") &
    program_pid=$!
    wait_for 30 "the setup dialog" xdotool search --name 'Quillastra by TRN'
    program_dialog=$(xdotool search --name 'Quillastra by TRN' | head -n1)
    wait_for 10 "the dialog to be shown" map_state_is "$program_dialog" IsViewable
}

# expect_clean_end NAME WAITING_FOR AFTER: waits for the program to end, which
# must be with exit code 0 and nothing on standard error.
expect_clean_end() {
    local name=$1
    wait_for 60 "$2" process_gone
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" = 0 ] || fail "$name ended with exit code $status$3"
    [ ! -s "$work/$name.err" ] || fail "$name wrote to standard error"
}

# run_show NAME PROGRAM MODE INPUT: MODE is "fullscreen" (Enter in the dialog)
# or "windowed-16x9" ("Windowed" and "Force 16:9" on, then "Run ... "), INPUT
# "keyboard" (Tab, Space, Enter) or "mouse" (clicks on the buttons).
run_show() {
    local name=$1 program=$2 mode=$3 input=$4
    echo "== $name: $mode, $input"
    start_program "$name" "$program"
    local dialog=$program_dialog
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

    wait_for 60 "the show's window" xdotool search --name '= Quillastra TRN 2008 ='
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
        wait_for 60 "the show to paint its window" window_painted "$window"
    else
        read -r left _ top _ < <(frame_extents "$window")
        # The frame's outer corner at (50, 50), the drawing area 16:9 of the width.
        [ "$((x - left)) $((y - top)) $w $h" = "50 50 1280 720" ] ||
            fail "windowed frame at $((x - left)),$((y - top)) size ${w}x$h"
        wait_for 60 "the show to paint its window" window_painted "$window"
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
    # A full-screen window passes through the window manager's decorated place
    # before the show takes the screen again; a slow build takes a while.
    restored_in_place() {
        [ "$(geometry "$window" | cut -d' ' -f1-4)" = "$x $y $w $h" ]
    }
    local deadline=$((SECONDS + 20))
    until restored_in_place; do
        if [ $SECONDS -ge $deadline ]; then
            read -r x2 y2 w2 h2 _ < <(geometry "$window")
            fail "restored at $x2,$y2 size ${w2}x$h2"
        fi
        sleep 0.2
    done
    import -window root "$shots/$name-$mode-restored.png"

    if [ "$mode" = fullscreen ]; then
        # Alt+F4 goes to the window that has the focus; a slow (sanitizer) build
        # may not have it back yet after the restore, so the person presses again.
        local tries=0
        until process_gone; do
            [ $tries -lt 3 ] || break
            timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
            xdotool key alt+F4
            tries=$((tries + 1))
            for _ in $(seq 1 100); do
                process_gone && break
                sleep 0.2
            done
        done
    else
        # The close box: the first button of the title bar, at its left end.
        read -r left _ top _ < <(frame_extents "$window")
        xdotool mousemove $((x - left + top / 2 + 1)) $((y - top / 2)) click 1
    fi
    expect_clean_end "$name" "the show to end" ""
    xdotool search --name '= Quillastra TRN 2008 =' >/dev/null 2>&1 &&
        fail "the show's window is still there"
    echo "   ok: ${w}x$h at $x,$y, minimised, restored, closed with exit code 0"
}

# Escape in the dialog: "Quit", exit code 0, and no show window ever.
run_quit() {
    local name=$1 program=$2
    echo "== $name: Escape in the dialog"
    start_program "$name" "$program"
    local dialog=$program_dialog
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog cannot be activated"
    xdotool key Escape
    expect_clean_end "$name" "the program to end" " after Quit"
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
