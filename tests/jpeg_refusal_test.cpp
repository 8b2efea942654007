// Input the decoder must refuse, each with its error code, and the stage at
// which the code appears; after it every later call fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/jpeg_decoder.h"
#include "support/jpeg_support.h"

namespace {

using namespace jpeg_test;

// header means the error appears when the decoder is constructed, begin means from begin(), rows
// means partway through row decoding, and accepted means the whole file decodes.
enum class Stage { header, begin, rows, accepted };

// code is the error expected at every stage from `stage` on, and it is jpegOk for the accepted
// boundary cases.
struct RefusalCase {
    const char* name;
    std::function<Bytes()> make;
    int32_t code;
    Stage stage;
};

// Each base file is encoded only once, on first use, and then shared by the cases; baseline uses
// 2x2 luma sampling.
const Bytes& baseline() {
    static const Bytes file = runCjpeg(syntheticPnm(32, 24, false), "-sample 2x2");
    return file;
}
const Bytes& progressive() {
    static const Bytes file = runCjpeg(syntheticPnm(32, 24, false), "-progressive");
    return file;
}
const Bytes& withRestarts() {
    // cjpeg's "-restart 1B" puts a restart interval of one MCU, so the file carries a DRI segment
    // and RSTn markers in its data.
    static const Bytes file = runCjpeg(syntheticPnm(32, 24, false), "-restart 1B");
    return file;
}

// Offset of the first segment `marker` (cjpeg writes DHT and DRI after the frame header).
int at(const Bytes& file, int marker) {
    // A missing marker records a failure and yields 0, so the patch lands harmlessly instead of
    // indexing at -1.
    const int pos = findSegment(file, marker);
    EXPECT_GE(pos, 0) << "no marker " << marker;
    return pos < 0 ? 0 : pos;
}

// offset counts from the marker's 0xFF byte, so offset 2 is the length's high byte; in SOF0,
// offset 4 is the precision, 5-6 the height, 7-8 the width, 9 the component count, and each
// component takes three bytes from 10 (id, sampling, quant table).
Bytes patched(const Bytes& base, int marker, int offset, std::initializer_list<uint8_t> bytes) {
    Bytes out = base;
    int pos = at(out, marker) + offset;
    for (uint8_t b : bytes) {
        out[static_cast<size_t>(pos++)] = b;
    }
    return out;
}

Bytes cutAt(const Bytes& base, size_t size) {
    return Bytes(base.begin(), base.begin() + size);
}

// First byte of the entropy-coded data of the first scan.
size_t scanData(const Bytes& file) {
    const int sos = at(file, 0xDA);
    // The SOS length counts its own two bytes but not the marker, so a three-component header of
    // length 12 puts the data at sos + 14.
    return static_cast<size_t>(sos + 2 + ((file[sos + 2] << 8) | file[sos + 3]));
}

// A progressive file whose AC scans (all first scans) are repeated `times`
// times: 1 + 4 * times scans in all.
Bytes repeatedScans(int times) {
    // One DC scan of all three components, then four AC first scans (Ah = Al = 0), which are the
    // part repeated; 249 repeats give 997 scans and are accepted, 250 give 1001 and are refused.
    const char* script = "0 1 2: 0 0 0 0; 0: 1 20 0 0; 0: 21 63 0 0; 1: 1 63 0 0; 2: 1 63 0 0;";
    const std::string path = tempPath("repeat.scans");
    writeFile(path, Bytes(script, script + std::string(script).size()));
    const Bytes file = runCjpeg(syntheticPnm(16, 16, false), "-progressive -scans " + path);
    // The tables of the second scan start the part to repeat; EOI ends it.
    size_t start = scanData(file);
    // Each later scan starts with its own Huffman tables, so the first 0xFF 0xC4 after the first
    // scan's data marks where the repeated part begins.
    while (!(file[start] == 0xFF && file[start + 1] == 0xC4)) {
        ++start;
    }
    Bytes out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start));
    for (int i = 0; i < times; ++i) {
        // end() - 2 leaves out the EOI so the copies follow one another directly; a single EOI is
        // appended after the last one.
        out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(start), file.end() - 2);
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

// Marker codes of SOF0, DHT, SOS, DQT and DRI, as they follow 0xFF.
constexpr int sof0 = 0xC0, dht = 0xC4, sos = 0xDA, dqt = 0xDB, dri = 0xDD;

const RefusalCase refusalCases[] = {
    {"arithmeticCoding", [] { return runCjpeg(syntheticPnm(32, 24, false), "-arithmetic"); },
     jpegArithmeticCoding, Stage::header},
    {"arithmeticConditioningSegment",
     [] {
         Bytes f = baseline();
         // Puts a DAC segment (0xFF 0xCC, length 4) straight after SOI, inside an otherwise
         // Huffman-coded file.
         f.insert(f.begin() + 2, {0xFF, 0xCC, 0x00, 0x04, 0x00, 0x00});
         return f;
     },
     jpegArithmeticCoding, Stage::header},
    {"precision12", [] { return patched(baseline(), sof0, 4, {12}); }, jpegBadPrecision,
     Stage::header},
    {"height0",
     [] {
         // The height bytes at offsets 5-6 are set to 0.
         return patched(baseline(), sof0, 5, {0, 0});
     },
     jpegBadHeight, Stage::header},
    {"width8193",
     [] {
         // 0x2001 is 8193, one past a width of 8192.
         return patched(baseline(), sof0, 7, {0x20, 0x01});
     },
     jpegBadWidth, Stage::header},
    {"fiveComponents", [] { return patched(baseline(), sof0, 9, {5}); }, jpegTooManyComponents,
     Stage::header},
    {"frameLengthWrong",
     [] {
         // A three-component SOF0 has length 8 + 3 * 3 = 17, so 18 is one byte too long.
         return patched(baseline(), sof0, 2, {0, 18});
     },
     jpegBadFrameLength, Stage::header},
    {"twoComponents",
     [] {
         // Length 8 + 2 * 3 = 14 matches two components, so only the count itself is at fault.
         return patched(patched(baseline(), sof0, 2, {0, 14}), sof0, 9, {2});
     },
     jpegBadComponentCount, Stage::header},
    {"fourComponents",
     [] {
         // Length 8 + 4 * 3 = 20 matches four components, so again only the count is refused.
         return patched(patched(baseline(), sof0, 2, {0, 20}), sof0, 9, {4});
     },
     jpegBadComponentCount, Stage::header},
    {"chromaSubsampled",
     [] { return runCjpeg(syntheticPnm(32, 24, false), "-sample 1x1,2x1,1x1"); }, jpegBadSampling,
     Stage::header},
    {"luma4x1", [] { return runCjpeg(syntheticPnm(32, 24, false), "-sample 4x1"); },
     jpegBadSampling, Stage::header},
    {"samplingZero", [] { return patched(baseline(), sof0, 11, {0x00}); }, jpegBadSampling,
     Stage::header},
    {"losslessFrame", [] { return patched(baseline(), sof0, 1, {0xC3}); }, jpegUnsupportedFrame,
     Stage::header},
    {"noStartOfImage", [] { return Bytes(baseline().begin() + 2, baseline().end()); },
     jpegNoStartOfImage, Stage::header},
    {"startOfImageEndingPast512Bytes",
     [] {
         // With 511 bytes of padding, SOI spans bytes 511-512 and ends past the 512-byte window;
         // with 510, it ends exactly at 512 and is found.
         Bytes f(511, 0x20);
         f.insert(f.end(), baseline().begin(), baseline().end());
         return f;
     },
     jpegNoStartOfImage, Stage::header},
    {"startOfImageEndingAt512Bytes",
     [] {
         Bytes f(510, 0x20);
         f.insert(f.end(), baseline().begin(), baseline().end());
         return f;
     },
     jpegOk, Stage::accepted},
    {"startOfImageNotFollowedByMarker",
     [] {
         Bytes f = baseline();
         // The byte after SOI must be the 0xFF that starts the next marker.
         f[2] = 0x00;
         return f;
     },
     jpegNoStartOfImage, Stage::header},
    {"segmentLengthBelow2",
     [] {
         // A segment length counts its own two bytes, so 1 is below the minimum of 2.
         return patched(baseline(), dqt, 2, {0, 1});
     },
     jpegBadSegmentLength, Stage::header},
    {"huffmanTableOverrunsSegment",
     [] {
         const Bytes& b = baseline();
         const int pos = at(b, dht);
         const int length = (b[pos + 2] << 8) | b[pos + 3];
         // Shrinking the first DHT by 4 leaves its table content running past the end of the
         // segment; the tables are read only by begin().
         return patched(b, dht, 2, {0, static_cast<uint8_t>(length - 4)});
     },
     jpegBadSegmentLength, Stage::begin},
    {"restartLengthNot4",
     [] {
         // A DRI segment's length is always 4.
         return patched(withRestarts(), dri, 2, {0, 5});
     },
     jpegBadRestartLength, Stage::begin},
    {"scanLengthWrong",
     [] {
         // A three-component SOS has length 6 + 2 * 3 = 12, so 14 does not match.
         return patched(baseline(), sos, 2, {0, 14});
     },
     jpegBadScanHeader, Stage::begin},
    {"scanWithNoComponents", [] { return patched(baseline(), sos, 4, {0}); }, jpegBadScanHeader,
     Stage::begin},
    {"scanNamesMissingComponent", [] { return patched(baseline(), sos, 5, {9}); },
     jpegBadScanComponent, Stage::begin},
    {"scanNamesComponentTwice",
     [] {
         const Bytes& b = baseline();
         // Copies the first component selector (offset 5) over the second one (offset 7), so one
         // component is named twice.
         return patched(b, sos, 7, {b[static_cast<size_t>(at(b, sos) + 5)]});
     },
     jpegBadScanComponent, Stage::begin},
    {"undefinedQuantTable", [] { return patched(baseline(), sof0, 12, {2}); },
     jpegUndefinedQuantTable, Stage::begin},
    {"progressiveDcScanEndNot0", [] { return patched(progressive(), sos, 12, {5}); },
     jpegBadSpectralSelection, Stage::begin},
    {"progressiveStartAfterEnd",
     [] {
         // In the first progressive scan, offset 11 is Ss, 12 is Se and 13 is Ah/Al; Ss 6 is after
         // Se 5.
         return patched(progressive(), sos, 11, {6, 5});
     },
     jpegBadSpectralSelection, Stage::begin},
    {"progressiveAcScanOfThreeComponents",
     [] {
         // A band from 1 to 5 makes it an AC scan, but the scan still names three components.
         return patched(progressive(), sos, 11, {1, 5});
     },
     jpegBadSpectralSelection, Stage::begin},
    {"progressiveEndAbove63",
     [] {
         // Se 64 is past the last coefficient, 63.
         return patched(progressive(), sos, 11, {1, 64});
     },
     jpegBadSpectralSelection, Stage::begin},
    {"progressiveHighBitNotLowPlusOne", [] { return patched(progressive(), sos, 13, {0x31}); },
     jpegBadApproximation, Stage::begin},
    {"progressiveRefinementFirst", [] { return patched(progressive(), sos, 13, {0x10}); },
     jpegBadApproximation, Stage::begin},
    {"progressive1000Scans", [] { return repeatedScans(249); }, jpegOk, Stage::accepted},
    {"progressive1001Scans", [] { return repeatedScans(250); }, jpegLimitExceeded, Stage::begin},
    {"cutAfterStartOfImage", [] { return cutAt(baseline(), 3); }, jpegUnexpectedMarker,
     Stage::header},
    {"cutInsideQuantTable", [] { return cutAt(baseline(), at(baseline(), dqt) + 20); },
     jpegUnexpectedMarker, Stage::header},
    {"cutInsideFrameHeader", [] { return cutAt(baseline(), at(baseline(), sof0) + 12); },
     jpegUnexpectedMarker, Stage::header},
    {"cutBeforeScan", [] { return cutAt(baseline(), at(baseline(), sos)); }, jpegUnexpectedMarker,
     Stage::begin},
    {"cutInsideScanHeader", [] { return cutAt(progressive(), at(progressive(), sos) + 6); },
     jpegUnexpectedMarker, Stage::begin},
    {"corruptEntropyData",
     [] {
         Bytes f = baseline();
         // Pairs of 0xFF 0x00 (a stuffed 0xFF) replace the scan data, while the last few bytes,
         // the EOI among them, stay as they are, so the failure comes from the data and not from a
         // missing end.
         for (size_t i = scanData(f); i + 4 < f.size(); i += 2) {
             f[i] = 0xFF;
             f[i + 1] = 0x00;
         }
         return f;
     },
     jpegCorruptData, Stage::rows},
    {"restartMarkerOutOfSequence",
     [] {
         Bytes f = withRestarts();
         size_t i = scanData(f);
         // The first RST0 is renumbered RST3, which breaks the expected 0, 1, 2… sequence.
         while (!(f[i] == 0xFF && f[i + 1] == 0xD0)) {
             ++i;
         }
         f[i + 1] = 0xD3;
         return f;
     },
     jpegBadRestartMarker, Stage::rows},
};

// Makes gtest print the case's name rather than its raw bytes when a case fails.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(JpegRefusal, GivesItsCodeAndFailsFromThenOn) {
    const RefusalCase& c = GetParam();
    const Bytes file = c.make();
    const DecodeOutcome out = decodeWithShowDecoder(file, true);
    // For a header failure, begin() must repeat the same code, which shows that the error sticks.
    switch (c.stage) {
        case Stage::header:
            EXPECT_EQ(out.headerCode, c.code);
            EXPECT_EQ(out.beginCode, c.code);
            EXPECT_EQ(out.rowsDelivered, 0);
            break;
        case Stage::begin:
            EXPECT_EQ(out.headerCode, jpegOk);
            EXPECT_EQ(out.beginCode, c.code);
            EXPECT_EQ(out.rowsDelivered, 0);
            break;
        case Stage::rows:
            EXPECT_EQ(out.headerCode, jpegOk);
            EXPECT_EQ(out.beginCode, jpegOk);
            EXPECT_LT(out.rowsDelivered, out.image.height);
            break;
        case Stage::accepted:
            EXPECT_EQ(out.beginCode, jpegOk);
            EXPECT_EQ(out.rowsDelivered, out.image.height);
            EXPECT_GT(out.image.height, 0);
            break;
    }
    // In every stage the last code must equal the expected one, which is jpegOk for the accepted
    // cases.
    EXPECT_EQ(out.finalCode, c.code);
}

// Each test instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Inputs, JpegRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecoderCalls, RowsNeedBeginAndEndWithOne) {
    const Bytes file = runCjpeg(syntheticPnm(9, 3, true), "");
    JpegFileReader reader;
    ASSERT_TRUE(reader.openMemory(file.data(), file.size()));
    JpegDecoder decoder(reader, true);
    ASSERT_EQ(decoder.errorCode, 0);
    EXPECT_EQ(decoder.width, 9);
    EXPECT_EQ(decoder.height, 3);
    EXPECT_EQ(decoder.componentCount, 1);
    const uint8_t* row = nullptr;
    int length = 0;
    // Asking for a row before begin() is refused with -1.
    EXPECT_EQ(decoder.decodeRow(row, length), -1);
    ASSERT_EQ(decoder.begin(), 0);
    for (int y = 0; y < 3; ++y) {
        ASSERT_EQ(decoder.decodeRow(row, length), 0);
        EXPECT_EQ(length, 9);
    }
    // Once all three rows are out, the next call returns 1 instead of a row.
    EXPECT_EQ(decoder.decodeRow(row, length), 1);
}

TEST(JpegDecoderCalls, ReaderErrorIsReported) {
    JpegFileReader reader;
    // The read failure shows at construction and again from begin().
    ASSERT_TRUE(reader.open(::testing::TempDir().c_str()));  // a directory opens but cannot be read
    JpegDecoder decoder(reader, true);
    EXPECT_EQ(decoder.errorCode, jpegReadError);
    EXPECT_EQ(decoder.begin(), jpegReadError);
}

}  // namespace
