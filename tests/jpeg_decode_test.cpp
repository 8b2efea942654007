// The decoder against djpeg -dct int -nosmooth on cjpeg-made files, in every
// supported mode, through both the SSE2 and the portable path.
#include <gtest/gtest.h>

#include <string>

#include "support/jpeg_support.h"

namespace {

using namespace jpeg_test;

// Largest difference allowed per channel against djpeg. Both use the same
// integer IDCT arithmetic and colour tables, so the samples agree exactly.
constexpr int maxDifference = 0;

struct DecodeCase {
    const char* name;
    int width, height;
    bool grey;
    const char* options;   // for cjpeg; "@spectral" / "@sequential" stand for a scan script
    size_t keepBytes = 0;  // cut the file to this many bytes (0 keeps all)
};

// A progressive script with spectral selection only (no successive approximation),
// and a sequential file with one scan per component.
const char* spectralScript = "0 1 2: 0 0 0 0; 0: 1 9 0 0; 0: 10 63 0 0; 1: 1 63 0 0; 2: 1 63 0 0;";
const char* sequentialScript = "0: 0 63 0 0; 1: 0 63 0 0; 2: 0 63 0 0;";

const DecodeCase decodeCases[] = {
    {"sampling444", 45, 37, false, "-sample 1x1"},
    {"sampling422", 45, 37, false, "-sample 2x1"},
    {"sampling420", 45, 37, false, "-sample 2x2"},
    {"luma1x2", 45, 37, false, "-sample 1x2"},
    {"grey", 45, 37, true, "-grayscale"},
    {"greyFromColour", 45, 37, false, "-grayscale"},
    {"progressiveSpectral", 45, 37, false, "-progressive @spectral"},
    {"progressiveApproximation", 45, 37, false, "-progressive"},
    {"progressiveGrey", 45, 37, true, "-progressive"},
    {"progressive444", 45, 37, false, "-progressive -sample 1x1"},
    {"sequentialMultiScan", 45, 37, false, "-sample 1x1 @sequential"},
    {"restartEveryMcu", 45, 37, false, "-restart 1B"},
    {"restartEveryRow", 45, 37, false, "-restart 1 -sample 1x2"},
    {"progressiveRestart", 45, 37, false, "-progressive -restart 2B"},
    {"optimisedTables", 45, 37, false, "-optimize"},
    {"quality10", 64, 48, false, "-quality 10"},
    {"quality25", 64, 48, false, "-quality 25"},
    {"quality50", 64, 48, false, "-quality 50"},
    {"quality75", 64, 48, false, "-quality 75"},
    {"quality90", 64, 48, false, "-quality 90"},
    {"quality100", 64, 48, false, "-quality 100 -sample 1x1"},
    {"size1x1", 1, 1, false, ""},
    {"size17x9", 17, 9, false, ""},
    {"size17x9Progressive", 17, 9, false, "-progressive -sample 1x2"},
    {"size8192x1", 8192, 1, false, ""},
    {"size1x8192Grey", 1, 8192, true, ""},
    {"largerImage", 301, 203, false, "-quality 95"},
    {"cutInScanData", 120, 90, false, "-sample 2x2", 1500},
    {"cutInScanDataWithRestarts", 120, 90, false, "-restart 1B", 1500},
    {"progressiveCutInLastRefinement", 120, 90, false, "-progressive", 3100},
    {"progressiveCutWithRestarts", 120, 90, false, "-progressive -restart 1B", 5000},
};

std::string expandOptions(const std::string& options) {
    std::string out = options;
    for (const auto& [token, script] : {std::pair{std::string("@spectral"), spectralScript},
                                        std::pair{std::string("@sequential"), sequentialScript}}) {
        const size_t at = out.find(token);
        if (at != std::string::npos) {
            const std::string path = tempPath(token.substr(1) + ".scans");
            writeFile(path, Bytes(script, script + std::string(script).size()));
            out.replace(at, token.size(), "-scans " + path);
        }
    }
    return out;
}

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(JpegDecode, MatchesDjpegOnBothPaths) {
    const DecodeCase& c = GetParam();
    Bytes jpeg = runCjpeg(syntheticPnm(c.width, c.height, c.grey), expandOptions(c.options));
    ASSERT_GT(jpeg.size(), c.keepBytes);
    if (c.keepBytes != 0) {
        jpeg.resize(c.keepBytes);
    }
    const TestImage reference = runDjpeg(jpeg);
    ASSERT_EQ(reference.width, c.width);
    ASSERT_EQ(reference.height, c.height);

    for (const bool simd : {true, false}) {
        SCOPED_TRACE(simd ? "SSE2 path" : "portable path");
        const DecodeOutcome out = decodeWithShowDecoder(jpeg, simd);
        ASSERT_EQ(out.headerCode, 0);
        ASSERT_EQ(out.beginCode, 0);
        ASSERT_EQ(out.finalCode, 0);
        ASSERT_EQ(out.rowsDelivered, c.height);
        EXPECT_TRUE(out.rowsWellFormed);
        EXPECT_EQ(out.cutShort, c.keepBytes != 0);  // what a loader warns about
        ASSERT_EQ(out.image.channels, reference.channels);
        ASSERT_EQ(out.image.pixels.size(), reference.pixels.size());
        int worst = 0;
        size_t worstAt = 0;
        for (size_t i = 0; i < reference.pixels.size(); ++i) {
            const int d = std::abs(out.image.pixels[i] - reference.pixels[i]);
            if (d > worst) {
                worst = d;
                worstAt = i;
            }
        }
        EXPECT_LE(worst, maxDifference) << "at sample " << worstAt;
    }
}

// A progressive file that ends cleanly between two scans still lacks them.
TEST(JpegDecodeCut, AProgressiveFileEndingBetweenScansIsCutShort) {
    const Bytes jpeg = runCjpeg(syntheticPnm(45, 37, false), "-progressive");
    // The first marker after the first scan's data.
    const int sos = findSegment(jpeg, 0xDA);
    ASSERT_GT(sos, 0);
    size_t end = static_cast<size_t>(sos) + 2 + ((jpeg[sos + 2] << 8) | jpeg[sos + 3]);
    while (end + 1 < jpeg.size() && !(jpeg[end] == 0xFF && jpeg[end + 1] != 0 &&
                                      (jpeg[end + 1] < 0xD0 || jpeg[end + 1] > 0xD7))) {
        ++end;
    }
    ASSERT_LT(end + 2, jpeg.size());
    const DecodeOutcome whole = decodeWithShowDecoder(jpeg, true);
    EXPECT_FALSE(whole.cutShort);
    const DecodeOutcome cut = decodeWithShowDecoder(Bytes(jpeg.begin(), jpeg.begin() + end), true);
    EXPECT_EQ(cut.finalCode, 0);
    EXPECT_EQ(cut.rowsDelivered, 37);
    EXPECT_TRUE(cut.cutShort);
}

INSTANTIATE_TEST_SUITE_P(Modes, JpegDecode, ::testing::ValuesIn(decodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
