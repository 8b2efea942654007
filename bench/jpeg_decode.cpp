// Decode time of the show's JPEG decoder against libjpeg-turbo (integer IDCT,
// no fancy upsampling) and stb_image, on the same cjpeg-made 2048x2048 images.
// Ratios: compare the Ours/<mode> time with Turbo/<mode> and Stb/<mode>.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/jpeg_decoder.h"

namespace {

// Side of the square test picture in pixels; every buffer below is sized from it, e.g. 2048 × 2048
// × 3 = 12,582,912 RGB bytes for the source picture.
constexpr int imageSize = 2048;

// Photo-like content: soft light, a few hard-edged shapes, fine texture and sensor noise.
std::vector<uint8_t> makePicture() {
    std::vector<uint8_t> rgb(static_cast<size_t>(imageSize) * imageSize * 3);
    // A fixed seed and a plain linear congruential step make the noise, and so every compressed
    // file, the same on each run.
    uint32_t seed = 12345;
    auto noise = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        // Only the top byte of the seed is used; modulo 13 less 6 gives an offset from −6 to 6,
        // added equally to all three channels of a pixel.
        return static_cast<int>((seed >> 24) % 13) - 6;
    };
    for (int y = 0; y < imageSize; ++y) {
        for (int x = 0; x < imageSize; ++x) {
            const double u = x / static_cast<double>(imageSize);
            const double v = y / static_cast<double>(imageSize);
            double r = 120 + 70 * std::sin(3.1 * u + 1.3 * v) + 30 * std::cos(9.0 * v);
            double g = 110 + 60 * std::cos(2.3 * u - 2.0 * v) + 25 * std::sin(7.0 * u * v);
            double b = 100 + 80 * std::sin(1.7 * v + 0.5) * std::cos(2.9 * u);
            const double dx = u - 0.6, dy = v - 0.4;
            // Squared distance under 0.04 means a radius of 0.2 of the side, about 410 pixels,
            // centred at pixel (1229, 819).
            if (dx * dx + dy * dy < 0.04) {  // a disc
                r = 0.6 * r + 90;
                g *= 0.5;
                b = 0.4 * b + 20;
            }
            // Panel covers x 301–799 and y 1201–1899 and replaces, rather than tints, whatever
            // colour the disc or the gradients gave there.
            if (x > 300 && x < 800 && y > 1200 && y < 1900) {  // a textured panel
                const double t = 40 * std::sin(x * 0.35) * std::sin(y * 0.21);
                r = 200 + t;
                g = 190 + t;
                b = 150 + t;
            }
            const int n = noise();
            // Pixels are packed row by row, three bytes each: pixel (x 2, y 1) starts at (2048 +
            // 2) × 3 = 6150.
            uint8_t* p = rgb.data() + (static_cast<size_t>(y) * imageSize + x) * 3;
            // Sums can leave the byte range (120 + 70 + 30 + 6 = 226 is fine, but the disc and
            // noise can push below 0), so each channel is clamped to 0–255 before narrowing.
            p[0] = static_cast<uint8_t>(std::clamp(static_cast<int>(r) + n, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(static_cast<int>(g) + n, 0, 255));
            p[2] = static_cast<uint8_t>(std::clamp(static_cast<int>(b) + n, 0, 255));
        }
    }
    return rgb;
}

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// cjpeg at quality 90 with the mode's options; empty on failure.
std::vector<uint8_t> compress(const std::vector<uint8_t>& rgb, const std::string& options) {
    // Both temporary files share fixed names, so compressions must run one at a time; they do,
    // since only file() calls this, inside its one-time initialiser.
    const std::string dir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    const std::string ppm = dir + "/quillastra_bench_picture.ppm";
    const std::string jpg = dir + "/quillastra_bench_picture.jpg";
    FILE* f = std::fopen(ppm.c_str(), "wb");
    if (f == nullptr) {
        return {};
    }
    std::fprintf(f, "P6\n%d %d\n255\n", imageSize, imageSize);
    std::fwrite(rgb.data(), 1, rgb.size(), f);
    std::fclose(f);
    const std::string command = "cjpeg -quality 90 " + options + " -outfile " + jpg + " " + ppm;
    // A non-zero exit from cjpeg, including a missing cjpeg, gives the empty result.
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    std::vector<uint8_t> bytes = readAll(jpg);
    std::remove(ppm.c_str());
    std::remove(jpg.c_str());
    return bytes;
}

struct Mode {
    const char* name;
    const char* options;
};
constexpr Mode modes[] = {{"Baseline420", "-sample 2x2"},
                          {"Baseline444", "-sample 1x1"},
                          {"Progressive420", "-sample 2x2 -progressive"},
                          {"Grey", "-grayscale"}};

const std::vector<uint8_t>& file(int mode) {
    // Built on first use, so the picture is made and compressed once for all modes, outside any
    // timed loop; entries follow the order of modes, and a failed compression leaves that entry
    // empty.
    static std::vector<std::vector<uint8_t>> files = [] {
        const std::vector<uint8_t> rgb = makePicture();
        std::vector<std::vector<uint8_t>> out;
        for (const Mode& m : modes) {
            out.push_back(compress(rgb, m.options));
        }
        return out;
    }();
    return files[mode];
}

void decodeOurs(benchmark::State& state, int mode) {
    const std::vector<uint8_t>& data = file(mode);
    // Four bytes a pixel holds the largest output (colour), 16,777,216 bytes; greyscale rows of
    // one byte a pixel fill only the first quarter.
    std::vector<uint8_t> image(static_cast<size_t>(imageSize) * imageSize * 4);
    for (auto _ : state) {
        // Reader and decoder are made inside the loop, so header parsing is timed along with the
        // rows, as it is for the other two decoders.
        JpegFileReader reader;
        reader.openMemory(data.data(), data.size());
        JpegDecoder decoder(reader, true);
        if (decoder.begin() != 0) {
            state.SkipWithError("decode failed");
            return;
        }
        uint8_t* out = image.data();
        const uint8_t* row = nullptr;
        int length = 0;
        // decodeRow returns 0 while it hands out a row; each row is copied after the previous one,
        // so the whole image ends up in the buffer.
        while (decoder.decodeRow(row, length) == 0) {
            std::memcpy(out, row, static_cast<size_t>(length));
            out += length;
        }
        benchmark::DoNotOptimize(image.data());
    }
}

void decodeTurbo(benchmark::State& state, int mode) {
    const std::vector<uint8_t>& data = file(mode);
    std::vector<uint8_t> image(static_cast<size_t>(imageSize) * imageSize * 4);
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr error;
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        // These options are set after the header is read and before decompression starts, when
        // libjpeg takes them up; they match the integer IDCT and plain upsampling the comparison
        // names.
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = FALSE;
        // The same 4-byte pixels as ours for colour.
        info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_EXT_RGBX;
        jpeg_start_decompress(&info);
        // Row stride is 2048 × 4 = 8192 bytes for RGBX and 2048 for greyscale, the same layout
        // decodeOurs fills.
        const size_t stride = static_cast<size_t>(info.output_width) * info.output_components;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image.data() + info.output_scanline * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(image.data());
    }
}

void decodeStb(benchmark::State& state, int mode) {
    const std::vector<uint8_t>& data = file(mode);
    // Mode 3 is Grey in modes, so stb is asked for one channel there and four otherwise, matching
    // the other decoders' output.
    const int channels = mode == 3 ? 1 : 4;
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, channels);
        if (pixels == nullptr) {
            state.SkipWithError("decode failed");
            return;
        }
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}

// Runs during static initialisation, before BENCHMARK_MAIN's main, so all twelve benchmarks (three
// decoders × four modes, e.g. Ours/Baseline420) are registered before the run; the mode index is
// passed to each function as its extra argument.
const int registered = [] {
    for (int i = 0; i < 4; ++i) {
        const std::string name = modes[i].name;
        benchmark::RegisterBenchmark(("Ours/" + name).c_str(), decodeOurs, i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Turbo/" + name).c_str(), decodeTurbo, i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Stb/" + name).c_str(), decodeStb, i)
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
