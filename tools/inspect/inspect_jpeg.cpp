// quillastra-inspect jpeg IN.jpg OUT.pnm: decodes with the show's own decoder.
#include <cstdio>
#include <vector>

#include "assets/jpeg_decoder.h"
#include "commands.h"

namespace {

// Reports the decoder's numeric error code on stderr and returns 2, the same exit status the other
// failures in this command use.
int fail(int32_t code) {
    std::fprintf(stderr, "jpeg: error %d\n", code);
    return 2;
}

int runJpeg(int, char** argv) {
    JpegFileReader reader;
    if (!reader.open(argv[0])) {
        std::fprintf(stderr, "jpeg: cannot open %s\n", argv[0]);
        return 2;
    }
    // The constructor can already set errorCode, so it is checked first; the short-circuit means
    // begin() is never called on a decoder that failed to construct.
    JpegDecoder decoder(reader, true);
    if (decoder.errorCode != 0 || decoder.begin() != 0) {
        return fail(decoder.errorCode);
    }
    const bool grey = decoder.componentCount == 1;
    const int channels = grey ? 1 : 3;
    // The first factor is cast to size_t so that width * height * channels is computed in size_t
    // rather than int.
    std::vector<uint8_t> pixels(static_cast<size_t>(decoder.width) * decoder.height * channels);
    for (int y = 0; y < decoder.height; ++y) {
        const uint8_t* row = nullptr;
        int length = 0;
        // Each call hands back the next row, top to bottom; row points into the decoder's data and
        // is read before the next call.
        if (decoder.decodeRow(row, length) != 0) {
            return fail(decoder.errorCode);
        }
        uint8_t* out = pixels.data() + static_cast<size_t>(y) * decoder.width * channels;
        for (int x = 0; x < decoder.width; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Grey rows hold one byte per pixel; colour rows hold four bytes per pixel, of
                // which the first three are copied. For example, x = 2 and c = 1 reads row[9].
                out[x * channels + c] = grey ? row[x] : row[4 * x + c];
            }
        }
    }
    FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "jpeg: cannot write %s\n", argv[1]);
        return 2;
    }
    // Binary PGM (P5) for one component and binary PPM (P6) otherwise, with maxval 255; the raw
    // bytes follow the header directly.
    std::fprintf(file, "P%c\n%d %d\n255\n", grey ? '5' : '6', decoder.width, decoder.height);
    const bool written = std::fwrite(pixels.data(), 1, pixels.size(), file) == pixels.size();
    // fclose runs even when the write came up short, so the file is always closed; both results
    // decide the outcome.
    const bool closed = std::fclose(file) == 0;
    return writeOutcome(closed && written, "jpeg", argv[1], 2);
}

const InspectRegistration registration{
    {"jpeg", "IN.jpg OUT.pnm", "decode a JPEG to PPM (colour) or PGM (grey)", runJpeg}};

}  // namespace
