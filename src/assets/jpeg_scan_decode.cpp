/*
 * Decodes the Huffman-coded data of one scan and turns coefficients into samples. A sequential
 * scan holding every component goes through decodeMcuRow, which decodes each block straight into
 * the component planes, one MCU row per call. Other scans go through decodeScanToCoefficients,
 * which fills each component's coefficient, DC and non-zero-mask buffers for the whole scan;
 * reconstructMcuRow then runs the IDCT one MCU row at a time. All of them share the frame's bit
 * reader, input, DC predictors, end-of-band run and restart count. decodeMcuRow does not call
 * startScan, so those must be reset before a scan's first row.
 */
#include "assets/jpeg_scan_decode.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "assets/jpeg_errors.h"
#include "assets/jpeg_progressive.h"

// Maps a zigzag index to its position in the row-major 8x8 block: zigzag 2 is position 8 (row 1,
// column 0), and zigzag 3 is position 16.
const uint8_t jpegNaturalOrder[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

namespace {

// RSTn markers are 0xD0 + n for n from 0 to 7.
constexpr int restartMarker0 = 0xD0;

// Before each MCU: at the end of a restart interval, the RSTn marker must
// follow. A different marker means the scan's data ended early.
int32_t handleRestart(JpegFrame& f) {
    if (f.restartInterval == 0) {
        return jpegOk;
    }
    // restartsToGo counts the MCUs left in the interval. At zero, the held bits are dropped,
    // because the marker starts on a byte boundary after the padding bits.
    if (f.restartsToGo == 0) {
        resetBits(f.bits);
        const int marker = readMarker(f.input);
        // Expected markers cycle RST0..RST7, so after RST7 nextRestart wraps to 0. A match resets
        // the predictors and the end-of-band run and clears dataMissing, which lets decoding
        // resume after earlier data was lost.
        if (marker == restartMarker0 + f.nextRestart) {
            f.nextRestart = (f.nextRestart + 1) & 7;
            for (JpegComponent& c : f.components) {
                c.dcPredictor = 0;
            }
            f.eobRun = 0;
            f.dataMissing = false;
        } else if (marker >= restartMarker0 && marker <= restartMarker0 + 7) {
            return jpegBadRestartMarker;
        } else {
            // Any other marker, such as the next segment or the end-of-image marker that the input
            // supplies at end of file, is kept pending for the caller, and the rest of the
            // interval counts as missing.
            f.input.pendingMarker = marker;
            f.dataMissing = true;
            f.cutShort = true;
        }
        f.restartsToGo = f.restartInterval;
    }
    // The current MCU is counted against the interval in every non-error case.
    --f.restartsToGo;
    return jpegOk;
}

// Once the data is gone, the rest of a scan adds nothing unless a restart
// marker is waiting to resynchronise.
bool restIsEmpty(const JpegFrame& f) {
    // When no restart interval is set, or the pending marker is not an RSTn, nothing later in the
    // scan can clear dataMissing, so the remaining blocks can be skipped outright.
    const int m = f.input.pendingMarker;
    return f.dataMissing &&
           (f.restartInterval == 0 || m < restartMarker0 || m > restartMarker0 + 7);
}

// A sequential block: raw coefficients in natural order into a zeroed block.
// Returns the zigzag index of the last coefficient, or -1 for corrupt data.
[[gnu::always_inline]] inline int decodeSequentialCoefficients(JpegFrame& f, JpegBitReader& br,
                                                               JpegComponent& c, int16_t* block) {
    const JpegHuffmanTable& dc = f.dcTables[c.dcTable];
    const JpegHuffmanTable& ac = f.acTables[c.acTable];
    if (br.count < 32) {
        refillBits(br, f.input);
    }
    int32_t diff = 0;
    if (!decodeDcDifference(br, dc, diff)) {
        return -1;
    }
    // The sum is taken in uint32 so that a corrupt difference wraps instead of overflowing a
    // signed int.
    c.dcPredictor =
        static_cast<int32_t>(static_cast<uint32_t>(c.dcPredictor) + static_cast<uint32_t>(diff));
    block[0] = static_cast<int16_t>(c.dcPredictor);
    // last holds the highest zigzag index written; 0 means only the DC term, which lets
    // decodeMcuRow draw a flat block instead of running the IDCT.
    int last = 0;
    const int32_t* fastAc = ac.fast;
    for (int k = 1; k < 64;) {
        if (br.count < 32) {
            refillBits(br, f.input);
        }
        // A non-zero entry packs the coefficient above bit 16, the index advance in bits 8 to 15
        // and the bits to consume in the low byte; zero means the code is longer than the
        // lookahead and takes decodeHuffman.
        const int32_t fast = fastAc[br.bits >> (64 - JpegHuffmanTable::lookaheadBits)];
        if (fast != 0) [[likely]] {
            k += (fast >> 8) & 0xFF;
            skipBits(br, fast & 0xFF);
            // An end-of-block entry pushes k past 63 and is accepted here; any other entry that
            // overshoots is corrupt.
            if (k > 63) [[unlikely]] {
                if (isEndOfBlock(fast)) {
                    break;
                }
                return -1;
            }
            block[jpegNaturalOrder[k]] = static_cast<int16_t>(fast >> 16);
            last = k++;
            continue;
        }
        const int rs = decodeHuffman(br, ac);
        if (rs < 0) {
            return -1;
        }
        const int run = rs >> 4;
        const int s = rs & 15;
        // rs holds run << 4 | size. Size 0 with run 15 (0xF0) skips sixteen zeros; size 0 with any
        // other run ends the block.
        if (s == 0) {
            if (run != 15) {
                break;  // end of block
            }
            k += 16;
            continue;
        }
        // For example, rs 0x23 at k = 5 skips two zeros and stores a 3-bit signed value at zigzag
        // index 7.
        k += run;
        if (k > 63) {
            return -1;
        }
        block[jpegNaturalOrder[k]] = static_cast<int16_t>(takeSigned(br, s));
        last = k++;
    }
    return last;
}

inline int decodeSequentialBlock(JpegFrame& f, JpegComponent& c, int16_t* block) {
    // A local copy of the bit reader stays in registers through the loop.
    JpegBitReader br = f.bits;
    // The updated bit state is written back to the frame, whatever the result.
    const int last = decodeSequentialCoefficients(f, br, c, block);
    f.bits = br;
    return last;
}

enum class ScanKind { sequential, dcFirst, dcRefine, acFirst, acRefine };

ScanKind scanKind(const JpegFrame& f) {
    if (!f.progressive) {
        return ScanKind::sequential;
    }
    // A progressive scan that starts at index 0 is a DC scan; approxHigh 0 marks the first pass
    // over a band, and any other value marks a refinement pass.
    if (f.scan.spectralStart == 0) {
        return f.scan.approxHigh == 0 ? ScanKind::dcFirst : ScanKind::dcRefine;
    }
    return f.scan.approxHigh == 0 ? ScanKind::acFirst : ScanKind::acRefine;
}

// Block `index` of component c.
bool decodeBufferedBlock(JpegFrame& f, ScanKind kind, JpegComponent& c, size_t index) {
    // Each block owns 64 coefficients at index * 64, and its DC term sits separately in
    // dcCoefficients.
    int16_t* block = c.coefficients + index * 64;
    int16_t* dc = c.dcCoefficients + index;
    switch (kind) {
        case ScanKind::sequential: {
            const bool ok = decodeSequentialBlock(f, c, block) >= 0;
            *dc = block[0];
            return ok;
        }
        case ScanKind::dcFirst:
            return decodeDcFirst(f, c, dc);
        case ScanKind::dcRefine:
            return decodeDcRefine(f, dc);
        case ScanKind::acFirst:
            return decodeAcFirst(f, c, block, c.nonZeroMasks[index]);
        case ScanKind::acRefine:
            return decodeAcRefine(f, c, block, c.nonZeroMasks[index]);
    }
    return false;
}

// 128 bytes in eight vector stores. Written out: GCC turns a loop of them (or
// a memset) into a string store, whose start-up costs more than the IDCT.
inline void clearBlock(int16_t* block) {
#if defined(__SSE2__)
    // _mm_store_si128 needs a 16-byte-aligned address, so any block passed here must be aligned
    // that way.
    const __m128i zero = _mm_setzero_si128();
    __m128i* b = reinterpret_cast<__m128i*>(block);
    _mm_store_si128(b + 0, zero);
    _mm_store_si128(b + 1, zero);
    _mm_store_si128(b + 2, zero);
    _mm_store_si128(b + 3, zero);
    _mm_store_si128(b + 4, zero);
    _mm_store_si128(b + 5, zero);
    _mm_store_si128(b + 6, zero);
    _mm_store_si128(b + 7, zero);
#else
    std::memset(block, 0, 64 * sizeof(int16_t));
#endif
}

inline void fillBlock(uint8_t* out, int stride, uint8_t value) {
    for (int row = 0; row < 8; ++row) {
        std::memset(out + row * stride, value, 8);
    }
}

}  // namespace

// Must run before a scan's first MCU: each scan's predictors start at 0, and its restart markers
// start again at RST0.
void startScan(JpegFrame& f) {
    resetBits(f.bits);
    for (JpegComponent& c : f.components) {
        c.dcPredictor = 0;
    }
    f.eobRun = 0;
    f.restartsToGo = f.restartInterval;
    f.nextRestart = 0;
    f.dataMissing = false;
}

// Writes rows 0 to 8*v-1 of each component's plane, and each MCU covers h blocks across, at column
// offset mcuX * h * 8.
int32_t decodeMcuRow(JpegFrame& f) {
    const JpegScan& scan = f.scan;
    int16_t* block = f.block;
    for (int mcuX = 0; mcuX < f.mcusWide; ++mcuX) {
        if (const int32_t code = handleRestart(f); code != jpegOk) {
            return code;
        }
        for (int i = 0; i < scan.componentCount; ++i) {
            JpegComponent& c = f.components[scan.components[i]];
            for (int by = 0; by < c.v; ++by) {
                uint8_t* out = c.plane + by * 8 * c.planeStride + mcuX * c.h * 8;
                for (int bx = 0; bx < c.h; ++bx, out += 8) {
                    // Once data is missing, blocks are filled with the value 128 rather than
                    // decoded.
                    if (f.dataMissing) {
                        fillBlock(out, c.planeStride, 128);
                        continue;
                    }
                    const int last = decodeSequentialBlock(f, c, block);
                    if (last < 0) {
                        return jpegCorruptData;
                    }
                    if (last == 0) {
                        fillBlock(out, c.planeStride, dcOnlySample(block[0], c.quant[0]));
                    } else {
                        f.idct(block, c.quant, out, c.planeStride);
                    }
                    // The block must be zero again before the next decode, because decoding writes
                    // only the non-zero coefficients.
                    clearBlock(block);
                }
            }
        }
        // Checked once per MCU: if the reader has already handed out padding zeros, this MCU was
        // decoded from bits the file did not have, and later ones are filled instead.
        if (bitsExhausted(f.bits)) {
            f.dataMissing = true;
            f.cutShort = true;
        }
    }
    return jpegOk;
}

// Runs startScan itself, then decodes every block of the scan into the buffers. A scan that ends
// early still returns success, with cutShort set.
int32_t decodeScanToCoefficients(JpegFrame& f) {
    startScan(f);
    const JpegScan& scan = f.scan;
    const ScanKind kind = scanKind(f);
    if (scan.componentCount == 1) {
        // Non-interleaved: one block per MCU, over the blocks that hold samples.
        JpegComponent& c = f.components[scan.components[0]];
        // A non-interleaved scan covers only the blocks that hold samples, row by row, but buffer
        // rows are blocksWide apart, so the buffer may be wider than the part in use.
        for (int by = 0; by < c.usedBlocksHigh; ++by) {
            for (int bx = 0; bx < c.usedBlocksWide; ++bx) {
                if (const int32_t code = handleRestart(f); code != jpegOk) {
                    return code;
                }
                if (restIsEmpty(f)) {
                    return jpegOk;
                }
                // A skipped MCU still passes through handleRestart first, so a later RSTn can
                // resume decoding.
                if (f.dataMissing) {
                    continue;
                }
                // For example, with blocksWide 10, the block at by = 2 and bx = 3 is index 23.
                const size_t index = static_cast<size_t>(by) * c.blocksWide + bx;
                if (!decodeBufferedBlock(f, kind, c, index)) {
                    return jpegCorruptData;
                }
                if (bitsExhausted(f.bits)) {
                    f.dataMissing = true;
                    f.cutShort = true;
                }
            }
        }
        return jpegOk;
    }
    for (int mcuY = 0; mcuY < f.mcusHigh; ++mcuY) {
        for (int mcuX = 0; mcuX < f.mcusWide; ++mcuX) {
            if (const int32_t code = handleRestart(f); code != jpegOk) {
                return code;
            }
            if (restIsEmpty(f)) {
                return jpegOk;
            }
            if (f.dataMissing) {
                continue;
            }
            for (int i = 0; i < scan.componentCount; ++i) {
                JpegComponent& c = f.components[scan.components[i]];
                for (int y = 0; y < c.v; ++y) {
                    // An MCU holds v rows of h blocks for each component; with h = v = 2, MCU
                    // (mcuX 1, mcuY 0) covers blocks 2 and 3 of block rows 0 and 1.
                    const size_t rowStart = static_cast<size_t>(mcuY * c.v + y) * c.blocksWide;
                    for (int x = 0; x < c.h; ++x) {
                        if (!decodeBufferedBlock(f, kind, c, rowStart + mcuX * c.h + x)) {
                            return jpegCorruptData;
                        }
                    }
                }
            }
            if (bitsExhausted(f.bits)) {
                f.dataMissing = true;
                f.cutShort = true;
            }
        }
    }
    return jpegOk;
}

// Reconstructs every block of the component rows in one MCU row from the buffers into rows 0 to
// 8*v-1 of each plane. A block whose non-zero mask is 0 is drawn flat from its DC term; without
// masks, every block goes through the IDCT.
void reconstructMcuRow(JpegFrame& f, int mcuRow) {
    for (int i = 0; i < f.componentCount; ++i) {
        JpegComponent& c = f.components[i];
        for (int y = 0; y < c.v; ++y) {
            const size_t rowStart = static_cast<size_t>(mcuRow * c.v + y) * c.blocksWide;
            int16_t* block = c.coefficients + rowStart * 64;
            const int16_t* dc = c.dcCoefficients + rowStart;
            uint8_t* out = c.plane + y * 8 * c.planeStride;
            const uint64_t* nonZero =
                c.nonZeroMasks != nullptr ? c.nonZeroMasks + rowStart : nullptr;
            for (int x = 0; x < c.blocksWide; ++x, block += 64, out += 8) {
                if (nonZero != nullptr && nonZero[x] == 0) {
                    fillBlock(out, c.planeStride, dcOnlySample(dc[x], c.quant[0]));
                    continue;  // no AC coefficient: a flat block
                }
                // The buffered block[0] is not the DC value used here, so the value from
                // dcCoefficients is put in place before the IDCT.
                block[0] = dc[x];
                f.idct(block, c.quant, out, c.planeStride);
            }
        }
    }
}
