#pragma once

#include <cstdint>

#include "assets/jpeg_input.h"

// A Huffman table of the standard (Annex C codes) with lookahead tables.
struct JpegHuffmanTable {
    static constexpr int lookaheadBits = 10;
    static constexpr int lookaheadSize = 1 << lookaheadBits;

    // Zero-run field of a fast entry for symbol 0: it carries a block index
    // past the end, so the end of block needs no test of its own.
    static constexpr int endOfBlockRun = 64;

    // (code length << 8) | symbol for codes of up to lookaheadBits; 0 for longer codes.
    uint16_t lookahead[lookaheadSize];
    // A code and its extra bits that fit the lookahead together, as
    // (value << 16) | (zero run << 8) | total bits; 0 where they do not fit.
    // Symbol 0 (an AC table's end of block, a DC table's zero difference) has
    // value 0 and run endOfBlockRun; other symbols without extra bits have no entry.
    int32_t fast[lookaheadSize];
    // Codes of length l, left-aligned to 16 bits, are below maxCode[l].
    uint32_t maxCode[18];
    int32_t valueOffset[17];  // symbol index = code + valueOffset[l]
    uint8_t values[256];
    bool defined = false;
};

// Builds a table from the 16 code-length counts and the symbols of a DHT
// segment. Returns false when the counts describe no valid prefix code.
bool buildHuffmanTable(JpegHuffmanTable& table, const uint8_t counts[16], const uint8_t* values,
                       int valueCount);

// Codes longer than the lookahead: the symbol (or -1) and its code length.
int decodeHuffmanSlow(uint64_t bits, const JpegHuffmanTable& table, int& length);

// The next symbol, or -1 for a code the table lacks. Needs count >= 16.
inline int decodeHuffman(JpegBitReader& reader, const JpegHuffmanTable& table) {
    const uint32_t entry = table.lookahead[reader.bits >> (64 - JpegHuffmanTable::lookaheadBits)];
    if (entry != 0) {
        skipBits(reader, static_cast<int>(entry >> 8));
        return static_cast<int>(entry & 0xFF);
    }
    int length = 0;
    const int symbol = decodeHuffmanSlow(reader.bits, table, length);
    skipBits(reader, length);
    return symbol;
}

// Whether a fast entry is that of symbol 0 (end of block, or a zero DC difference).
inline bool isEndOfBlock(int32_t fastEntry) {
    return ((fastEntry >> 8) & 0xFF) == JpegHuffmanTable::endOfBlockRun;
}

// The DC difference of a block; false for corrupt data. Needs count >= 32.
inline bool decodeDcDifference(JpegBitReader& br, const JpegHuffmanTable& dc, int32_t& diff) {
    // Fast entries of symbols 0..15 (a size and no zero run) hold the difference.
    const int32_t fast = dc.fast[br.bits >> (64 - JpegHuffmanTable::lookaheadBits)];
    if (fast != 0 && (fast & 0x0F00) == 0) {
        skipBits(br, fast & 0xFF);
        diff = fast >> 16;
        return true;
    }
    const int size = decodeHuffman(br, dc);
    if (size < 0 || size > 15) {
        return false;
    }
    diff = size != 0 ? takeSigned(br, size) : 0;
    return true;
}
