// The fast lookahead entries of Huffman tables against plain decoding of the
// same bits (the code from the table, then its extra bits), on random
// tables whose symbols include ones that no valid stream holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "assets/jpeg_huffman.h"

namespace {

// Random symbols (distinct) with random code lengths of 1..16 bits that fill
// the code space as far as they go.
bool randomTable(JpegHuffmanTable& table, std::mt19937& random) {
    std::vector<uint8_t> symbols(256);
    for (int i = 0; i < 256; ++i) {
        symbols[i] = static_cast<uint8_t>(i);
    }
    std::shuffle(symbols.begin(), symbols.end(), random);
    // Every other table favours small sizes with short zero runs, as real ones do.
    if (random() % 2 == 0) {
        std::stable_partition(symbols.begin(), symbols.end(), [&](uint8_t s) {
            return (s & 15) < 8 && (s >> 4) < 4 && random() % 2 == 0;
        });
    }
    uint8_t counts[16] = {};
    int total = 0;
    uint32_t room = 1;  // codes still free at the current length
    for (int length = 1; length <= 16 && total < 256; ++length) {
        room *= 2;
        const uint32_t n =
            std::min<uint32_t>({room - (length < 16 ? 1 : 0), static_cast<uint32_t>(random() % 6),
                                static_cast<uint32_t>(256 - total)});
        counts[length - 1] = static_cast<uint8_t>(n);
        total += static_cast<int>(n);
        room -= n;
    }
    return buildHuffmanTable(table, counts, symbols.data(), total);
}

struct Decoded {
    bool ok;
    int32_t value;
    int bitsUsed;
};

// The difference of a DC code the plain way.
Decoded plainDc(uint64_t bits, const JpegHuffmanTable& table) {
    JpegBitReader reader{bits, 64, 0};
    const int size = decodeHuffman(reader, table);
    if (size < 0 || size > 15) {
        return {false, 0, 0};
    }
    const int32_t value = size != 0 ? takeSigned(reader, size) : 0;
    return {true, value, 64 - reader.count};
}

TEST(JpegHuffman, FastEntriesDecodeAsThePlainWay) {
    std::mt19937 random(2008);
    int tables = 0;
    while (tables < 100) {
        JpegHuffmanTable table;
        if (!randomTable(table, random)) {
            continue;
        }
        ++tables;
        for (uint32_t peek = 0; peek < JpegHuffmanTable::lookaheadSize; ++peek) {
            const uint64_t below =
                (uint64_t{random()} << 32 | random()) >> JpegHuffmanTable::lookaheadBits;
            const uint64_t bits =
                (uint64_t{peek} << (64 - JpegHuffmanTable::lookaheadBits)) | below;
            SCOPED_TRACE(testing::Message() << "table " << tables << " peek " << peek);
            // As an AC table: the symbol and its extra bits.
            const int32_t fast = table.fast[peek];
            JpegBitReader reader{bits, 64, 0};
            const int symbol = decodeHuffman(reader, table);
            if (fast != 0) {
                ASSERT_GE(symbol, 0);
                const int size = symbol & 15;
                const int run = isEndOfBlock(fast) ? 0 : (fast >> 8) & 0xFF;
                const int32_t value = size != 0 ? takeSigned(reader, size) : 0;
                ASSERT_EQ(isEndOfBlock(fast), symbol == 0);
                ASSERT_EQ(run, symbol >> 4);
                ASSERT_EQ(fast >> 16, value);
                ASSERT_EQ(fast & 0xFF, 64 - reader.count);
            } else {
                // No entry: a code longer than the lookahead, a symbol without
                // extra bits other than 0, or too many bits together.
                ASSERT_TRUE(symbol < 0 || 64 - reader.count > JpegHuffmanTable::lookaheadBits ||
                            (symbol != 0 && (symbol & 15) == 0) ||
                            64 - reader.count + (symbol & 15) > JpegHuffmanTable::lookaheadBits);
            }
            // As a DC table: the difference.
            const Decoded expected = plainDc(bits, table);
            JpegBitReader dcReader{bits, 64, 0};
            int32_t diff = 0;
            ASSERT_EQ(decodeDcDifference(dcReader, table, diff), expected.ok);
            if (expected.ok) {
                ASSERT_EQ(diff, expected.value);
                ASSERT_EQ(64 - dcReader.count, expected.bitsUsed);
            }
        }
    }
}

}  // namespace
