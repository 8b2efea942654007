#!/usr/bin/env bash
# The show with its music, as a person runs it: Enter in the setup dialog,
# a few seconds of the show in a window, then Escape. The sound goes through
# SDL's disk driver into a file, which must hold the music, not silence; the
# process must end with exit code 0 right after Escape (the clock still
# follows the music, so the show closes on the next frame).
# Usage: show_music.sh BUILD_DIR [DATA_DIR]
set -euo pipefail

work=$(mktemp -d)
source "$(dirname "$0")/support/x_session.sh"
show_script_arguments show_music.sh "$@"
start_x_session 1280 1024

(cd "$data" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" \
    exec "$build/quillastra" >"$work/show.out" 2>"$work/show.err") &
program_pid=$!
# "Windowed" on, then "Run ... ".
answer_dialog Tab Tab Tab space Return
window=$(show_window)
wait_for 60 "the show to paint its window" window_painted "$window"
cp "$work/painted.png" "$shots/show-music.png"
sleep 3  # a few seconds of the show and its music

# Held as a person holds a key, across a few frames (the loop latches it
# between frames).
xdotool windowactivate --sync "$window" keydown Escape
sleep 2
xdotool keyup Escape
finish_program quillastra
# SDL's disk driver announces itself on standard error; nothing else may appear.
if grep -v -e 'SDL disk i/o audio driver' -e 'Writing to file' "$work/show.err" | grep -q .; then
    fail "the show wrote to standard error"
fi

# 16-bit mono at 44100 Hz: a few seconds of it, and not silent.
bytes=$(stat -c %s "$work/sound.raw")
[ "$bytes" -gt $((44100 * 2 * 2)) ] || fail "only $bytes bytes of sound were played"
peak=$(od -An -v -t d2 -w2 "$work/sound.raw" | awk '
    { v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
[ "$peak" -gt 1000 ] || fail "the sound played was silence (peak $peak)"
echo "ok: $bytes bytes of music played (peak $peak), Escape ended the show with exit code 0"
