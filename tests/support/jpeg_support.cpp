/*
 * Helpers for the JPEG tests that make a picture, encode it with the cjpeg tool and decode it both
 * with djpeg and with JpegDecoder, so the two decodes can be compared. The tools work on files, so
 * each call writes its input under a temporary name, runs the command through the shell, reads the
 * result back and deletes both files. findSegment locates marker segments in the bytes so a test
 * can cut or alter a file at a known place.
 */
#include "support/jpeg_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "assets/jpeg_decoder.h"

namespace jpeg_test {

std::string tempPath(const std::string& name) {
    // The process id keeps test processes that share TempDir apart. Within one process the names
    // repeat, so these helpers must not run concurrently.
    return ::testing::TempDir() + "quillastra_jpeg_" + std::to_string(::getpid()) + "_" + name;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file yields empty bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes syntheticPnm(int width, int height, bool grey) {
    const int channels = grey ? 1 : 3;
    const std::string header = std::string(grey ? "P5\n" : "P6\n") + std::to_string(width) + " " +
                               std::to_string(height) + "\n255\n";
    Bytes out(header.begin(), header.end());
    // A fixed seed makes the same picture on every run.
    uint32_t seed = 2008;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so noise lies in -16 to 15.
            const int noise = static_cast<int>(seed >> 27) - 16;
            // A checkerboard of cells 7 wide and 5 high: x 7, y 0 is in cell 1 and gets 200.
            const int edge = ((x / 7 + y / 5) % 2) != 0 ? 200 : 30;
            // Red rises across the width and green down the height; for example, width 5 and x 2
            // gives 127. A single column or row uses a fixed value.
            const int values[3] = {width > 1 ? x * 255 / (width - 1) : 128,
                                   height > 1 ? y * 255 / (height - 1) : 64, edge};
            for (int c = 0; c < channels; ++c) {
                const int v = (grey ? (values[0] + values[1] + values[2]) / 3 : values[c]) + noise;
                // Noise can push a value past the byte range, so it is clamped.
                out.push_back(static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)));
            }
        }
    }
    return out;
}

Bytes runCjpeg(const Bytes& pnm, const std::string& options) {
    const std::string in = tempPath("in.pnm");
    const std::string out = tempPath("out.jpg");
    writeFile(in, pnm);
    const std::string command = "cjpeg " + options + " -outfile " + out + " " + in + " 2>/dev/null";
    // EXPECT lets the test go on; a failed run returns whatever the output file held, possibly
    // nothing.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Bytes jpeg = readFile(out);
    std::remove(in.c_str());
    std::remove(out.c_str());
    return jpeg;
}

namespace {

// P5/P6 with maxval 255, as djpeg writes them.
TestImage parsePnm(const Bytes& pnm) {
    TestImage image;
    // Only the first 64 bytes are scanned for the header.
    const std::string text(pnm.begin(), pnm.begin() + std::min<size_t>(pnm.size(), 64));
    int maxValue = 0;
    int headerLength = 0;
    char kind = 0;
    // %n is not counted in the return value, so 4 means kind, width, height and maxval were all
    // read.
    if (std::sscanf(text.c_str(), "P%c %d %d %d%n", &kind, &image.width, &image.height, &maxValue,
                    &headerLength) != 4) {
        return {};
    }
    // Any kind other than '5' is taken as three channels.
    image.channels = kind == '5' ? 1 : 3;
    const size_t size = static_cast<size_t>(image.width) * image.height * image.channels;
    // The +1 skips the single whitespace byte after maxval.
    const size_t start = static_cast<size_t>(headerLength) + 1;
    // Too little pixel data yields an empty image of width 0.
    if (pnm.size() < start + size) {
        return {};
    }
    image.pixels.assign(pnm.begin() + static_cast<std::ptrdiff_t>(start),
                        pnm.begin() + static_cast<std::ptrdiff_t>(start + size));
    return image;
}

}  // namespace

TestImage runDjpeg(const Bytes& jpeg) {
    const std::string in = tempPath("ref.jpg");
    const std::string out = tempPath("ref.pnm");
    writeFile(in, jpeg);
    const std::string command =
        "djpeg -dct int -nosmooth -outfile " + out + " " + in + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // Exit status 2 means warnings only (for example a cut-off file).
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2))
        << command;
    // If djpeg wrote nothing, this is an empty TestImage.
    TestImage image = parsePnm(readFile(out));
    std::remove(in.c_str());
    std::remove(out.c_str());
    return image;
}

DecodeOutcome decodeWithShowDecoder(const Bytes& jpeg, bool useSimd) {
    DecodeOutcome outcome;
    JpegFileReader reader;
    // On failure the outcome keeps its defaults, with zero rows delivered.
    if (!reader.openMemory(jpeg.data(), jpeg.size())) {
        ADD_FAILURE() << "fmemopen failed";
        return outcome;
    }
    JpegDecoder decoder(reader, useSimd);
    // Read before begin(), so errors found while reading the header are kept apart from those of
    // begin().
    outcome.headerCode = decoder.errorCode;
    outcome.beginCode = decoder.begin();
    TestImage& image = outcome.image;
    image.width = decoder.width;
    image.height = decoder.height;
    image.channels = decoder.componentCount == 1 ? 1 : 3;
    // Colour rows arrive as four bytes a pixel, grey rows as one.
    const int rowBytes = decoder.componentCount == 1 ? decoder.width : decoder.width * 4;
    for (int y = 0; y < decoder.height; ++y) {
        const uint8_t* row = nullptr;
        int length = 0;
        // A nonzero result ends decoding, so rowsDelivered below the height shows where it
        // stopped.
        if (decoder.decodeRow(row, length) != 0) {
            break;
        }
        ++outcome.rowsDelivered;
        // A row of the wrong length is counted but not copied, so the pixel data ends up shorter
        // than width × height.
        if (length != rowBytes) {
            outcome.rowsWellFormed = false;
            continue;
        }
        for (int x = 0; x < decoder.width; ++x) {
            if (image.channels == 1) {
                image.pixels.push_back(row[x]);
            } else {
                image.pixels.insert(image.pixels.end(), row + 4 * x, row + 4 * x + 3);
                outcome.rowsWellFormed = outcome.rowsWellFormed && row[4 * x + 3] == 255;
            }
        }
    }
    outcome.finalCode = decoder.errorCode;
    outcome.cutShort = decoder.cutShort();
    return outcome;
}

int findSegment(const Bytes& jpeg, int marker) {
    // Start at 2, past the two SOI bytes.
    size_t pos = 2;
    // A marker and its length need four bytes; a byte other than 0xFF at pos ends the walk with
    // -1.
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
        const int m = jpeg[pos + 1];
        if (m == marker) {
            return static_cast<int>(pos);
        }
        // SOS (0xDA) and EOI (0xD9) end the walk only after the match test, so SOS itself can
        // still be found.
        if (m == 0xDA || m == 0xD9) {
            return -1;
        }
        // The length counts its own two bytes but not the marker: at pos 2 with length 16, the
        // next segment is at 20.
        pos += 2 + ((jpeg[pos + 2] << 8) | jpeg[pos + 3]);
    }
    return -1;
}

}  // namespace jpeg_test
