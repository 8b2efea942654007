#!/usr/bin/env bash
# Builds the JPEG decoder fuzz target with clang, makes a seed corpus with
# cjpeg and fuzzes for the given number of seconds.
#   fuzz/run_jpeg_decoder.sh BUILD_DIR SECONDS [libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
seconds=${2:?seconds}
shift 2

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLASTRA_FUZZ=ON -DQUILLASTRA_TESTS=OFF -DQUILLASTRA_BENCH=OFF >/dev/null
cmake --build "$build" --target jpeg_decoder_fuzz

seeds="$build/fuzz/jpeg_seeds"
corpus="$build/fuzz/jpeg_corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"

# Two small pictures: smooth gradients with hard edges, and noise.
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
} >"$seeds/smooth.ppm"
{ printf 'P6\n24 16\n255\n'; head -c $((24 * 16 * 3)) /dev/urandom; } >"$seeds/noise.ppm"
printf '0: 0 63 0 0; 1: 0 63 0 0; 2: 0 63 0 0;' >"$seeds/sequential.scans"

n=0
for picture in smooth noise; do
    for options in "-sample 2x2" "-sample 1x1" "-sample 2x1" "-sample 1x2" "-grayscale" \
        "-progressive" "-progressive -sample 1x1 -restart 1B" "-restart 1B" "-optimize" \
        "-quality 10" "-quality 100" "-arithmetic" "-scans $seeds/sequential.scans"; do
        cjpeg $options -outfile "$seeds/seed$n.jpg" "$seeds/$picture.ppm"
        n=$((n + 1))
    done
done
rm -f "$seeds"/*.ppm "$seeds"/*.scans

"$build/fuzz/jpeg_decoder_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$@" "$corpus" "$seeds"
