#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, makes each one's seed corpus and
# fuzzes each for the given number of seconds, one after the other.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...] [-- libFuzzer options...]
# Targets: jpeg_decoder texture_rows shape_file logo_outlines mp3_decoder (all
# when none is named). Seeds are made from the baked data in $QUILLASTRA_DATA
# (default build/data; baked into BUILD_DIR/data when missing), with cjpeg,
# djpeg and ffmpeg. Each target keeps its corpus in BUILD_DIR/fuzz/TARGET_corpus;
# what it finds lands in BUILD_DIR/fuzz/TARGET_findings. Exits non-zero if any
# target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
seconds=${2:?seconds}
shift 2
all=(jpeg_decoder texture_rows shape_file logo_outlines mp3_decoder)
targets=()
while (($#)) && [ "$1" != "--" ]; do
    targets+=("$1")
    shift
done
(($#)) && shift
((${#targets[@]})) || targets=("${all[@]}")

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLASTRA_FUZZ=ON -DQUILLASTRA_TESTS=OFF -DQUILLASTRA_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

data=${QUILLASTRA_DATA:-build/data}
if [ ! -f "$data/textures/f.txt" ]; then
    cmake --build "$build" --target quillastra-bake
    data=$build/data
    "$build/tools/bake/quillastra-bake" "$data" >/dev/null
fi
music="$data/music/Brevanul - Ready Osterlin.mp3"

# Two small pictures: smooth gradients with hard edges, and noise.
pictures="$build/fuzz/pictures"
rm -rf "$pictures"
mkdir -p "$pictures"
hex=()
for i in $(seq 0 255); do hex[i]=$(printf '\\x%02x' "$i"); done
{
    printf 'P6\n40 24\n255\n'
    for ((y = 0; y < 24; y++)); do
        row=""
        for ((x = 0; x < 40; x++)); do
            edge=$(( ((x / 6 + y / 4) % 2) * 180 + 30 ))
            row+="${hex[x * 6]}${hex[y * 10]}${hex[edge]}"
        done
        printf "$row"
    done
} >"$pictures/smooth.ppm"
{ printf 'P6\n24 16\n255\n'; head -c $((24 * 16 * 3)) /dev/urandom; } >"$pictures/noise.ppm"

# A 16-bit little-endian number.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"; }

# A PPM's pixels after its width: the logo tracer's input.
ppmPixels() {
    local width height
    read -r width height < <(sed -n 2p "$1")
    le16 "$width"
    tail -c $((width * height * 3)) "$1"
}

seeds_jpeg_decoder() {
    printf '0: 0 63 0 0; 1: 0 63 0 0; 2: 0 63 0 0;' >"$pictures/sequential.scans"
    local n=0 picture options
    for picture in smooth noise; do
        for options in "-sample 2x2" "-sample 1x1" "-sample 2x1" "-sample 1x2" "-grayscale" \
            "-progressive" "-progressive -sample 1x1 -restart 1B" "-restart 1B" "-optimize" \
            "-quality 10" "-quality 100" "-arithmetic" "-scans $pictures/sequential.scans"; do
            cjpeg $options -outfile "$1/seed$n.jpg" "$pictures/$picture.ppm"
            n=$((n + 1))
        done
    done
}

seeds_texture_rows() {
    # The show's own cut-outs and a few pictures without alpha, then small
    # pairs: a grey alpha, a progressive picture with a restarting alpha.
    local colour alpha
    for pair in zep1:zepa psalidi1:psalidi1a bl:bla butt: leaf:; do
        colour=$data/textures/${pair%:*}.jpg
        alpha=${pair#*:}
        { le16 "$(stat -c %s "$colour")"; cat "$colour"; [ -z "$alpha" ] || cat "$data/textures/$alpha.jpg"; } >"$1/${pair%:*}"
    done
    cjpeg -sample 2x2 -outfile "$pictures/c.jpg" "$pictures/smooth.ppm"
    cjpeg -grayscale -outfile "$pictures/a.jpg" "$pictures/smooth.ppm"
    cjpeg -progressive -outfile "$pictures/p.jpg" "$pictures/smooth.ppm"
    cjpeg -restart 1B -sample 1x1 -outfile "$pictures/r.jpg" "$pictures/smooth.ppm"
    { le16 "$(stat -c %s "$pictures/c.jpg")"; cat "$pictures/c.jpg" "$pictures/a.jpg"; } >"$1/grey-alpha"
    { le16 "$(stat -c %s "$pictures/p.jpg")"; cat "$pictures/p.jpg" "$pictures/r.jpg"; } >"$1/progressive"
}

seeds_shape_file() {
    cp "$data"/textures/f*.txt "$1/"
}

seeds_logo_outlines() {
    djpeg -pnm -outfile "$pictures/logo.ppm" "$data/textures/trnr.jpg"
    ppmPixels "$pictures/logo.ppm" >"$1/logo"
    ppmPixels "$pictures/smooth.ppm" >"$1/smooth"
}

seeds_mp3_decoder() {
    head -c 8192 "$music" >"$1/soundtrack-start"
    local n=0 options
    for options in "-ac 1 -ar 22050" "-ac 2 -ar 44100 -b:a 64k" "-ac 1 -ar 8000" \
        "-ac 2 -ar 48000 -q:a 6"; do
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=330:duration=0.15 \
            $options -c:a libmp3lame "$1/tone$n.mp3"
        n=$((n + 1))
    done
}

declare -A maxLength=([jpeg_decoder]=16384 [texture_rows]=65536 [shape_file]=40000
    [logo_outlines]=65536 [mp3_decoder]=16384)

failed=()
for target in "${targets[@]}"; do
    seeds="$build/fuzz/${target}_seeds"
    corpus="$build/fuzz/${target}_corpus"
    findings="$build/fuzz/${target}_findings"
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus" "$findings"
    "seeds_$target" "$seeds"
    echo "== fuzzing $target for $seconds s"
    if ! "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="${maxLength[$target]}" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$@" \
        "$corpus" "$seeds"; then
        failed+=("$target")
    fi
done
if ((${#failed[@]})); then
    echo "fuzz/run.sh: found something in: ${failed[*]} (see $build/fuzz/*_findings)" >&2
    exit 1
fi
