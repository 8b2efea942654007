#!/usr/bin/env bash
# The install as a user makes it: `cmake --install` into a fresh prefix, then
# the installed programs run from an unrelated directory with nothing telling
# them where their data is. The capture tool renders a frame; the show opens
# its window (flags instead of the dialog) and a tap of Escape ends it with 0.
# The manual pages are installed and render.
# Usage: install.sh BUILD_DIR [DATA_DIR]
set -euo pipefail

work=$(mktemp -d)
source "$(dirname "$0")/support/x_session.sh"
show_script_arguments install.sh "$@"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(tail -n3 "$work/install.log")"
for file in bin/quillastra bin/quillastra-single-sample bin/quillastra-bake \
    bin/quillastra-capture bin/quillastra-inspect share/quillastra/textures/f.txt \
    share/applications/quillastra.desktop share/icons/hicolor/256x256/apps/quillastra.png; do
    [ -e "$prefix/$file" ] || fail "the install has no $file"
done
grep -q '^Exec=quillastra$' "$prefix/share/applications/quillastra.desktop" ||
    fail "the desktop entry does not start quillastra"

# Each program's manual page: found by man in the prefix, rendered without a
# warning, its synopsis and options made from the program's own --help.
for program in quillastra quillastra-single-sample quillastra-bake quillastra-capture \
    quillastra-inspect; do
    page=$(MANPATH="$prefix/share/man" man -w "$program" 2>/dev/null) ||
        fail "man finds no page of $program in the install"
    MANWIDTH=100 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.warnings" ||
        fail "man cannot render $page"
    [ ! -s "$work/man.warnings" ] || fail "man warns about $page: $(head -n3 "$work/man.warnings")"
    grep -q '^SYNOPSIS' "$work/man.txt" || fail "the page of $program has no synopsis"
    grep -q -- '--version' "$work/man.txt" || fail "the page of $program lists no --version"
    grep -q "$program 1.0.0" "$work/man.txt" || fail "the page of $program names no version"
done
echo "ok: the manual pages of the five programs are installed and render"

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
unset QUILLASTRA_DATA
"$prefix/bin/quillastra-capture" --time 30 --size 320x180 --out "$work/frame.png" \
    >"$work/capture.log" 2>&1 || fail "the installed capture failed: $(tail -n3 "$work/capture.log")"
[ -s "$work/frame.png" ] || fail "the installed capture wrote no frame"
echo "ok: the installed capture found its data and rendered show time 30"

start_x_session 1280 1024
SDL_AUDIODRIVER=dummy "$prefix/bin/quillastra" --windowed --size 320x180 \
    >"$work/show.out" 2>"$work/show.err" &
program_pid=$!
window=$(show_window)
wait_for 60 "the installed show to paint its window" window_painted "$window"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --window "$window" Escape
finish_program quillastra
echo "ok: the installed show found its data, played and ended with exit code 0"
