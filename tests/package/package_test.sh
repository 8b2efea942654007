#!/usr/bin/env bash
# The Debian package as a user gets it: its contents and dependencies, then
# `apt install ./quillastra_VERSION_ARCH.deb`, the installed show played
# headless (Xvfb) for a few frames and the capture tool run from an
# unrelated directory, and `apt remove`, after which nothing of it is left.
# Needs root and apt; scripts/test runs it after scripts/package.
# Usage: package_test.sh PACKAGE.deb
set -euo pipefail

deb=$(realpath "${1:?usage: package_test.sh PACKAGE.deb}")
work=$(mktemp -d)
source "$(dirname "$0")/../e2e/support/x_session.sh"
export DEBIAN_FRONTEND=noninteractive

installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' quillastra 2>/dev/null)" = installed ]
}
remove_package() {
    installed && apt-get remove -y -qq quillastra >/dev/null 2>&1 || true
}
# A test that stops half-way leaves no package behind either.
trap 'remove_package; cleanup' EXIT

# --- what the package holds and what it depends on
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' \
    >"$work/contents"
for program in quillastra quillastra-single-sample quillastra-bake quillastra-capture \
    quillastra-inspect; do
    grep -qx "./usr/bin/$program" "$work/contents" || fail "the package has no /usr/bin/$program"
    grep -qx "./usr/share/man/man1/$program.1.gz" "$work/contents" ||
        fail "the package has no manual page of $program"
done
for file in ./usr/share/quillastra/textures/f.txt ./usr/share/quillastra/textures/paper.jpg \
    "./usr/share/quillastra/music/Brevanul - Ready Osterlin.mp3" \
    ./usr/share/applications/quillastra.desktop \
    ./usr/share/icons/hicolor/256x256/apps/quillastra.png \
    ./usr/share/doc/quillastra/copyright ./usr/share/doc/quillastra/changelog.gz; do
    grep -qxF "$file" "$work/contents" || fail "the package has no ${file#.}"
done
! grep -v -e '^\./usr/' -e '^\./$' "$work/contents" || fail "the package installs outside /usr"
echo "ok: the package holds the programs, the data, the desktop entry, the icon, the manual pages"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libegl1 libgl1 libgl1-mesa-dri libglu1-mesa \
    libmpg123-0 libjpeg62-turbo libmp3lame0 libkissfft-float131; do
    [[ ", $depends," == *", $library"[\ ,]* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = ffmpeg ] || fail "ffmpeg is not recommended"
echo "ok: Depends: $depends; Recommends: ffmpeg"

lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]:' "$work/lintian.txt" | head -n 10)"
echo "ok: lintian finds no error or warning"

# --- installed with apt, which brings in the dependencies
remove_package
(cd "$(dirname "$deb")" && apt install -y -qq "./$(basename "$deb")") >"$work/apt.log" 2>&1 ||
    fail "apt install failed: $(tail -n 5 "$work/apt.log")"
installed || fail "apt did not install quillastra"
dpkg -L quillastra >"$work/files"
man -w quillastra-capture >/dev/null || fail "man finds no page of quillastra-capture"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset QUILLASTRA_DATA
quillastra-capture --time 30 --size 320x180 --out "$work/frame.png" >"$work/capture.err" 2>&1 ||
    fail "the installed capture failed"
quillastra-capture --video "$work/span.mp4" --from 60 --to 60.5 --fps 30 --size 320x180 \
    >>"$work/capture.err" 2>&1 || fail "the installed capture made no video"
[ "$(ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames \
    -of csv=p=0 "$work/span.mp4")" = 16 ] || fail "the installed capture's video lacks frames"
echo "ok: the installed capture rendered a frame and a video from $PWD"

start_x_session 640 480
# The last seconds of the show: a few frames, then it ends by itself.
SDL_AUDIODRIVER=dummy quillastra --windowed --size 320x180 --from 244 --timings \
    >"$work/show.out" 2>"$work/show.err" &
program_pid=$!
finish_program "the installed show"
grep -q 'first frame' "$work/show.err" || fail "the installed show drew no frame"
echo "ok: the installed show played its last seconds and ended with exit code 0"

# --- removed, nothing of it is left
apt remove -y -qq quillastra >"$work/apt.log" 2>&1 || fail "apt remove failed"
# dpkg forgets a removed package that has no configuration files.
status=$(dpkg-query -W -f='${db:Status-Status}' quillastra 2>/dev/null) || true
[ -z "$status" ] || [ "$status" = not-installed ] ||
    fail "dpkg still has quillastra as $status after apt remove"
left=()
while IFS= read -r path; do
    # Directories the system shares (/usr/bin, /usr/share/man/man1, ...) stay.
    [ -e "$path" ] || continue
    if ! [ -d "$path" ] || [[ $path == */quillastra || $path == */quillastra/* ]]; then
        left+=("$path")
    fi
done <"$work/files"
((${#left[@]} == 0)) || fail "apt remove left ${left[*]}"
echo "ok: apt remove left nothing of the package"
