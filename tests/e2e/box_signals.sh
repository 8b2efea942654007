#!/usr/bin/env bash
# No process of the show outlives it: with a picture missing the show puts
# up its "Jpg" box, drawn by a process SDL forks; SIGTERM, SIGINT or SIGHUP
# then close the box and the show ends with its start-up failure status (1),
# and after SIGKILL the box's process dies with the show. Either way no
# process of it is left and the box is gone from the screen.
# Usage: box_signals.sh BUILD_DIR [DATA_DIR]
set -euo pipefail

work=$(mktemp -d)
source "$(dirname "$0")/support/x_session.sh"
show_script_arguments box_signals.sh "$@"
# A show that a signal did not end, and its box, are killed on the way out,
# so that a failure ends the test rather than waiting for a click.
box_processes=""
trap 'kill -KILL $program_pid $box_processes 2>/dev/null; cleanup' EXIT

# The show's data with one picture missing, the rest linked.
mkdir -p "$work/data"
cp -rs "$data/." "$work/data/"
rm "$work/data/textures/paper.jpg"

start_x_session 800 600

# The box's window, by its title (xdotool's search does not see the windows
# SDL's box process makes). grep reads the whole tree: one that stopped at the
# first match would end xwininfo with SIGPIPE, which pipefail takes as failure.
box_window() {
    xwininfo -root -tree | grep '^ *0x[0-9a-f]* "Jpg": ' >/dev/null
}

no_box_window() {
    ! box_window
}

# Alive and not a zombie waiting for its reaper.
alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

gone() {
    ! alive "$1"
}

# signal ending: the exit status the shell reports
for case in "TERM 1" "INT 1" "HUP 1" "KILL 137"; do
    read -r signal expected <<<"$case"
    # A job started in the background of a script ignores SIGINT; the show is
    # started with it at its default, as from a terminal or a launcher.
    env --default-signal=INT "$build/quillastra" --windowed --size 320x180 --no-music \
        --data "$work/data" >"$work/show.out" 2>"$work/show.err" &
    program_pid=$!
    wait_for 60 "the \"Jpg\" box (SIG$signal)" box_window
    grep -q '^Jpg: textures/paper.jpg' "$work/show.err" || fail "the box does not name the picture"
    box_processes=$(pgrep -P "$program_pid" || true)
    [ -n "$box_processes" ] || fail "no process draws the box (SIG$signal)"
    kill -s "$signal" "$program_pid"
    wait_for 20 "the show to end after SIG$signal" process_gone
    status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" = "$expected" ] || fail "SIG$signal: exit status $status, not $expected"
    for box in $box_processes; do
        wait_for 10 "the box's process $box to end after SIG$signal" gone "$box"
    done
    wait_for 10 "the box to leave the screen after SIG$signal" no_box_window
    echo "ok: SIG$signal with the box up: exit status $status, the box and its process gone"
done
