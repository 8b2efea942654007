/*
 * Builds the decoding tables of one JPEG Huffman table and decodes codes too long for them. Codes
 * of up to 10 bits are resolved by one lookup on the top bits of the bit reader; longer ones go
 * through maxCode and valueOffset in decodeHuffmanSlow. The fast table adds the coefficient's
 * extra bits to that single lookup when code and bits fit together.
 */
#include "assets/jpeg_huffman.h"

#include <cstring>

bool buildHuffmanTable(JpegHuffmanTable& table, const uint8_t counts[16], const uint8_t* values,
                       int valueCount) {
    constexpr int bits = JpegHuffmanTable::lookaheadBits;
    table.defined = false;
    // Everything is cleared before any check, so a rejected segment leaves defined false and a
    // lookahead of zeros rather than stale entries.
    std::memset(table.lookahead, 0, sizeof(table.lookahead));
    std::memset(table.fast, 0, sizeof(table.fast));
    std::memset(table.values, 0, sizeof(table.values));
    if (valueCount < 0 || valueCount > 256) {
        return false;
    }
    std::memcpy(table.values, values, static_cast<size_t>(valueCount));

    // Canonical codes: consecutive within a length, doubled from one length to the next.
    uint32_t code = 0;
    int index = 0;
    table.maxCode[0] = 0;
    table.valueOffset[0] = 0;
    for (int length = 1; length <= 16; ++length) {
        const int n = counts[length - 1];
        // With this offset a code of this length maps to its symbol by adding it. For example,
        // counts of 0 and then 2 give the codes 00 and 01 to symbols 0 and 1, with offset 0 - 0.
        table.valueOffset[length] = index - static_cast<int32_t>(code);
        if (code + static_cast<uint32_t>(n) > (1u << length) || index + n > valueCount) {
            return false;  // more codes than the length allows, or than the segment holds
        }
        for (int i = 0; i < n; ++i, ++code, ++index) {
            if (length <= bits) {
                const int shift = bits - length;
                const uint16_t entry = static_cast<uint16_t>((length << 8) | values[index]);
                // A code of length l fills every entry whose top l bits match it: 2^(10 - l)
                // entries, so a 2-bit code fills 256. The length is at least 1, so filled entries
                // are never 0.
                for (uint32_t fill = 0; fill < (1u << shift); ++fill) {
                    table.lookahead[(code << shift) | fill] = entry;
                }
            }
        }
        table.maxCode[length] = code << (16 - length);
        code <<= 1;
    }
    table.maxCode[17] = 0xFFFFFFFFu;
    if (index != valueCount) {
        return false;
    }

    // Short codes decoded together with their coefficient bits.
    for (uint32_t peek = 0; peek < JpegHuffmanTable::lookaheadSize; ++peek) {
        const uint32_t entry = table.lookahead[peek];
        if (entry == 0) {
            continue;
        }
        const int length = static_cast<int>(entry >> 8);
        const int run = static_cast<int>((entry >> 4) & 15);
        const int size = static_cast<int>(entry & 15);
        if ((entry & 0xFF) == 0) {
            table.fast[peek] = (JpegHuffmanTable::endOfBlockRun << 8) + length;
            continue;
        }
        if (size == 0 || length + size > bits) {
            continue;
        }
        // Sign extension of the extra bits as JPEG codes them: with size 3, bits 010 give 2, which
        // is below 4 and becomes 2 - 7 = -5.
        int32_t value = static_cast<int32_t>((peek >> (bits - length - size)) & ((1u << size) - 1));
        if (value < (1 << (size - 1))) {
            value -= (1 << size) - 1;
        }
        table.fast[peek] = value * 65536 + (run << 8) + length + size;
    }
    table.defined = true;
    return true;
}

int decodeHuffmanSlow(uint64_t bits, const JpegHuffmanTable& table, int& length) {
    const uint32_t code16 = static_cast<uint32_t>(bits >> 48);
    // Lengths up to 10 were already resolved by the lookahead, so the search starts at 11. The
    // first length whose bound exceeds the 16 left-aligned bits is the code's length.
    for (int l = JpegHuffmanTable::lookaheadBits + 1; l <= 16; ++l) {
        if (code16 < table.maxCode[l]) {
            const int32_t index = static_cast<int32_t>(code16 >> (16 - l)) + table.valueOffset[l];
            length = l;
            return (index >= 0 && index < 256) ? table.values[index] : -1;
        }
    }
    // No length matches: -1 with a length of 0, so the caller consumes no bits.
    length = 0;
    return -1;
}
