// Progressive AC scans against a plain model of the standard's procedures
// (ITU-T T.81, G.1.2.2 and G.1.2.3) that decodes every symbol with the
// Huffman table alone and walks every coefficient of the band, zero or not.
// The decoder takes short codes from its lookahead table and finds the
// non-zero coefficients of a refinement from a per-block mask. On random
// data, valid or not, both must read the same bits, leave the same blocks and
// end-of-band runs and refuse the same blocks; the mask must follow the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "assets/jpeg_frame.h"
#include "assets/jpeg_progressive.h"

namespace {

bool modelFirst(JpegFrame& f, const JpegHuffmanTable& ac, int16_t* block) {
    if (f.eobRun > 0) {
        --f.eobRun;
        return true;
    }
    JpegBitReader& br = f.bits;
    for (int k = f.scan.spectralStart; k <= f.scan.spectralEnd;) {
        if (br.count < 32) {
            refillBits(br, f.input);
        }
        const int rs = decodeHuffman(br, ac);
        if (rs < 0) {
            return false;
        }
        const int run = rs >> 4;
        const int s = rs & 15;
        if (s != 0) {
            k += run;
            if (k > f.scan.spectralEnd) {
                return false;
            }
            block[jpegNaturalOrder[k++]] =
                static_cast<int16_t>(takeSigned(br, s) * (1 << f.scan.approxLow));
        } else if (run < 15) {
            f.eobRun = (1 << run) - 1 + (run != 0 ? takeBits(br, run) : 0);
            return true;
        } else {
            k += 16;
        }
    }
    return true;
}

void modelCorrection(JpegFrame& f, int16_t& coefficient, int bit) {
    if (f.bits.count < 1) {
        refillBits(f.bits, f.input);
    }
    if (takeBits(f.bits, 1) != 0 && (coefficient & bit) == 0) {
        coefficient =
            static_cast<int16_t>(coefficient >= 0 ? coefficient + bit : coefficient - bit);
    }
}

bool modelRefine(JpegFrame& f, const JpegHuffmanTable& ac, int16_t* block) {
    JpegBitReader& br = f.bits;
    const int end = f.scan.spectralEnd;
    const int bit = 1 << f.scan.approxLow;
    int k = f.scan.spectralStart;
    for (; f.eobRun == 0 && k <= end; ++k) {
        if (br.count < 32) {
            refillBits(br, f.input);
        }
        const int rs = decodeHuffman(br, ac);
        if (rs < 0) {
            return false;
        }
        int run = rs >> 4;
        const int s = rs & 15;
        int value = 0;
        if (s == 1) {
            value = takeBits(br, 1) != 0 ? bit : -bit;
        } else if (s != 0) {
            return false;
        } else if (run != 15) {
            f.eobRun = (1 << run) + (run != 0 ? takeBits(br, run) : 0);
            break;
        }
        for (; k <= end; ++k) {
            int16_t& coefficient = block[jpegNaturalOrder[k]];
            if (coefficient != 0) {
                modelCorrection(f, coefficient, bit);
            } else if (--run < 0) {
                break;
            }
        }
        if (value != 0) {
            if (k > end) {
                return false;
            }
            block[jpegNaturalOrder[k]] = static_cast<int16_t>(value);
        }
    }
    if (f.eobRun > 0) {
        for (; k <= end; ++k) {
            if (block[jpegNaturalOrder[k]] != 0) {
                modelCorrection(f, block[jpegNaturalOrder[k]], bit);
            }
        }
        --f.eobRun;
    }
    return true;
}

uint64_t nonZeroOf(const int16_t* block) {
    uint64_t mask = 0;
    for (int k = 1; k < 64; ++k) {
        mask |= uint64_t{block[jpegNaturalOrder[k]] != 0} << k;
    }
    return mask;
}

// A complete code: 3 bits for the four `common` symbols, 5 bits for fifteen
// of `others` (repeated as needed), and 12 bits (beyond the lookahead) for the
// four `rare` ones and 124 more copies of `others`. Random data then gives a
// few symbols per block, mostly short runs.
void buildTable(JpegHuffmanTable& table, const std::vector<uint8_t>& common,
                std::vector<uint8_t> others, const std::vector<uint8_t>& rare,
                std::mt19937& random) {
    ASSERT_EQ(common.size(), 4u);
    ASSERT_EQ(rare.size(), 4u);
    std::shuffle(others.begin(), others.end(), random);
    std::vector<uint8_t> symbols = common;
    for (int i = 0; i < 15; ++i) {
        symbols.push_back(others[i % others.size()]);
    }
    symbols.insert(symbols.end(), rare.begin(), rare.end());
    for (int i = 0; i < 124; ++i) {
        symbols.push_back(others[i % others.size()]);
    }
    uint8_t counts[16] = {};
    counts[2] = 4;
    counts[4] = 15;
    counts[11] = 128;
    ASSERT_TRUE(buildHuffmanTable(table, counts, symbols.data(), static_cast<int>(symbols.size())));
}

struct Stream {
    std::vector<uint8_t> bytes;
    JpegFileReader reader;
    std::unique_ptr<JpegFrame> frame = std::make_unique<JpegFrame>();
};

// Random entropy-coded bytes (without markers), which run out partway.
void startStream(Stream& s, const std::vector<uint8_t>& bytes) {
    s.bytes = bytes;
    s.reader.openMemory(s.bytes.data(), s.bytes.size());
    startInput(s.frame->input, s.reader);
    resetBits(s.frame->bits);
}

void expectSameState(const Stream& decoder, const Stream& model) {
    const JpegFrame& a = *decoder.frame;
    const JpegFrame& b = *model.frame;
    EXPECT_EQ(a.eobRun, b.eobRun);
    EXPECT_EQ(a.bits.bits, b.bits.bits);
    EXPECT_EQ(a.bits.count, b.bits.count);
    EXPECT_EQ(a.bits.padded, b.bits.padded);
    EXPECT_EQ(a.input.next - a.input.buffer, b.input.next - b.input.buffer);
}

enum class Kind { first, refine };

// Blocks of random coefficients through one scan of random band and
// precision, until the data is refused or 40 blocks are done.
void runScan(Kind kind, uint32_t seed) {
    std::mt19937 random(seed);
    // (run, size) symbols; a refinement's size is always 1, and 0x02 is not one.
    uint8_t runSymbol[16];
    for (int run = 0; run < 16; ++run) {
        const int size = kind == Kind::first ? 1 + static_cast<int>(random() % 10) : 1;
        runSymbol[run] = static_cast<uint8_t>(run << 4 | size);
    }
    std::vector<uint8_t> others(runSymbol + 3, runSymbol + 14);
    others.insert(others.end(), {0x10, 0x20});  // end-of-band runs of 2..3 and 4..7 blocks
    const uint8_t oddOne = kind == Kind::first ? runSymbol[14] : 0x02;
    const std::vector<uint8_t> common = {0x00, runSymbol[0], runSymbol[1], runSymbol[2]};
    const std::vector<uint8_t> rare = {oddOne, runSymbol[15], 0x30, 0xF0};
    std::vector<uint8_t> bytes(200 + random() % 400);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(random() % 255);  // no 0xFF
    }

    Stream decoder, model;
    startStream(decoder, bytes);
    startStream(model, bytes);
    JpegHuffmanTable& table = decoder.frame->acTables[0];
    buildTable(table, common, others, rare, random);
    model.frame->acTables[0] = table;
    JpegComponent& component = decoder.frame->components[0];
    component.acTable = 0;
    JpegScan& scan = decoder.frame->scan;
    // Mostly wide bands, now and then any band.
    if (random() % 4 != 0) {
        scan.spectralStart = 1 + static_cast<int>(random() % 6);
        scan.spectralEnd = 63 - static_cast<int>(random() % 6);
    } else {
        scan.spectralStart = 1 + static_cast<int>(random() % 63);
        scan.spectralEnd =
            scan.spectralStart + static_cast<int>(random() % (64 - scan.spectralStart));
    }
    // Now and then a shift so large that first-scan values wrap to zero.
    scan.approxLow = static_cast<int>(random() % 8 == 0 ? 10 + random() % 4 : random() % 4);
    model.frame->scan = scan;
    SCOPED_TRACE(testing::Message() << "seed " << seed << " band " << scan.spectralStart << ".."
                                    << scan.spectralEnd << " Al " << scan.approxLow);

    for (int n = 0; n < 40; ++n) {
        // Two in three coefficients zero; the others mostly above the scan's bit,
        // now and then with it already set.
        alignas(16) int16_t block[64], expected[64];
        for (int16_t& c : block) {
            const int magnitude = random() % 3 != 0 ? 0 : 1 + static_cast<int>(random() % 40);
            const int value = (magnitude << (scan.approxLow + (random() % 8 != 0 ? 1 : 0)));
            c = static_cast<int16_t>(random() % 2 == 0 ? value : -value);
        }
        std::copy(block, block + 64, expected);
        uint64_t nonZero = nonZeroOf(block);
        const bool ok = kind == Kind::first
                            ? decodeAcFirst(*decoder.frame, component, block, nonZero)
                            : decodeAcRefine(*decoder.frame, component, block, nonZero);
        const bool modelOk = kind == Kind::first ? modelFirst(*model.frame, table, expected)
                                                 : modelRefine(*model.frame, table, expected);
        SCOPED_TRACE(testing::Message() << "block " << n);
        ASSERT_EQ(ok, modelOk);
        if (!ok) {
            return;
        }
        ASSERT_TRUE(std::equal(block, block + 64, expected));
        ASSERT_EQ(nonZero, nonZeroOf(block));
        expectSameState(decoder, model);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(JpegProgressive, FirstScansMatchTheModel) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        runScan(Kind::first, seed);
        if (HasFailure()) {
            return;
        }
    }
}

TEST(JpegProgressive, RefinementScansMatchTheModel) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        runScan(Kind::refine, seed);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
