#!/usr/bin/env bash
# The show started from the command line, as a person tuning it would: from an
# unrelated directory with the data named by QUILLASTRA_DATA, windowed at
# 640x360, at show time 100 with --rehearse. Keys as a person taps them:
# Space pauses, Right seeks 5 s, Page Down 30 s back; each paused picture must
# match the capture tool's frame at the show time the program reports far
# better than a frame 30 s away. Then a quick Escape tap (no hold) ends it
# with exit code 0.
# Usage: rehearsal.sh BUILD_DIR [DATA_DIR]
set -euo pipefail

work=$(mktemp -d)
source "$(dirname "$0")/support/x_session.sh"
show_script_arguments rehearsal.sh "$@"
start_x_session 1280 1024

mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && QUILLASTRA_DATA="$data" SDL_AUDIODRIVER=dummy \
    exec "$build/quillastra" --windowed --size 640x360 --from 100 --rehearse \
    >"$work/show.out" 2>"$work/show.err") &
program_pid=$!
window=$(show_window)
wait_for 60 "the show to paint its window" window_painted "$window"

# reported: the show time of the program's last report line.
reported() {
    tail -n1 "$work/show.out" | sed -n 's/.*show time \([-0-9.]*\),.*/\1/p'
}
lines() {
    wc -l <"$work/show.out"
}
has_lines() {
    [ "$(lines)" -ge "$1" ]
}

# tap KEY LINES: a quick tap, then wait for the program's report of it.
tap() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" "$1"
    wait_for 30 "the program to report $1" has_lines "$2"
}

# rmse A B: ImageMagick's normalised root-mean-square difference.
rmse() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'
}

# check_paused NAME: the paused picture against the capture at the reported
# time and 30 s before it (below the overlay's band).
check_paused() {
    local name=$1 time
    time=$(reported)
    [ -n "$time" ] || fail "no show time reported: $(tail -n1 "$work/show.out")"
    sleep 3  # a few paused frames, so the window shows the paused picture
    local x y w h
    read -r x y w h _ < <(geometry "$window")
    import -window root -crop "${w}x$((h - 40))+$x+$((y + 40))" +repage "$work/$name.png"
    cp "$work/$name.png" "$shots/rehearsal-$name.png"
    local far
    far=$(awk -v t="$time" 'BEGIN { print (t > 60 ? t - 30 : t + 30) }')
    for t in "$time" "$far"; do
        "$build/tools/capture/quillastra-capture" --data "$data" --size "${w}x$h" --time "$t" \
            --out "$work/capture-$t.png" >/dev/null 2>&1 || fail "capture at $t failed"
        convert "$work/capture-$t.png" -crop "${w}x$((h - 40))+0+40" +repage "$work/capture-$t.png"
    done
    local near_d far_d
    near_d=$(rmse "$work/$name.png" "$work/capture-$time.png")
    far_d=$(rmse "$work/$name.png" "$work/capture-$far.png")
    awk -v n="$near_d" -v f="$far_d" 'BEGIN { exit !(n < 0.12 && n * 2 < f) }' ||
        fail "$name at show time $time: difference $near_d from its capture, $far_d from $far s"
    echo "ok: $name at show time $time: difference $near_d from its capture, $far_d 30 s away"
}

tap space 1
check_paused paused
before=$(reported)
tap Right 2
check_paused forward
awk -v a="$before" -v b="$(reported)" 'BEGIN { d = b - a; exit !(d > 4.99 && d < 5.01) }' ||
    fail "Right moved from $before to $(reported), not 5 s"
tap Next 3  # Page Down: 30 s back
awk -v a="$before" -v b="$(reported)" 'BEGIN { d = b - a; exit !(d > -25.01 && d < -24.99) }' ||
    fail "Page Down moved from $before + 5 to $(reported), not 30 s back"
tap space 4
grep -q '^at show time' <(tail -n1 "$work/show.out") || fail "Space did not resume"

# A tap, not a hold: the show still ends, with exit code 0.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --window "$window" Escape
finish_program quillastra
if grep -v -e 'SDL' "$work/show.err" | grep -q .; then
    fail "the show wrote to standard error: $(head -n3 "$work/show.err")"
fi
echo "ok: rehearsal keys, paused pictures matching their captures, Escape tap ended with 0"
