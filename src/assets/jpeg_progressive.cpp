#include "assets/jpeg_progressive.h"

namespace {

// A first-scan coefficient at zigzag index k.
inline void store(int16_t* block, uint64_t& nonZero, int k, int32_t value) {
    const int16_t stored = static_cast<int16_t>(value);
    block[jpegNaturalOrder[k]] = stored;
    nonZero = (nonZero & ~(uint64_t{1} << k)) | (uint64_t{stored != 0} << k);
}

// Appends one correction bit to a coefficient already known to be non-zero:
// when set and not yet there, it moves the coefficient away from zero. The
// bit is as good as random, so it is applied without a branch.
inline void refineNonZero(JpegBitReader& br, JpegInput& input, int16_t& coefficient, int bit) {
    if (br.count < 1) {
        refillBits(br, input);
    }
    const int32_t value = coefficient;
    const int32_t apply = takeBits(br, 1) & static_cast<int32_t>((value & bit) == 0);
    const int32_t sign = value >> 31;  // 0 or -1
    coefficient = static_cast<int16_t>(value + (((bit ^ sign) - sign) & -apply));
}

// Bits first..last of a mask; none when first > last.
inline uint64_t bitsFrom(int first, int last) {
    if (first > last) {
        return 0;
    }
    return (~uint64_t{0} << first) & (~uint64_t{0} >> (63 - last));
}

// Correction bits for the coefficients marked in `marks`, in zigzag order.
inline void refineMarked(JpegBitReader& br, JpegInput& input, int16_t* block, uint64_t marks,
                         int bit) {
    while (marks != 0) {
        const int k = __builtin_ctzll(marks);
        marks &= marks - 1;
        refineNonZero(br, input, block[jpegNaturalOrder[k]], bit);
    }
}

bool refineAcBlock(JpegFrame& f, JpegBitReader& br, JpegComponent& c, int16_t* block,
                   uint64_t& nonZero) {
    const JpegHuffmanTable& ac = f.acTables[c.acTable];
    const int end = f.scan.spectralEnd;
    const int bit = 1 << f.scan.approxLow;
    int k = f.scan.spectralStart;
    if (f.eobRun == 0) {
        for (; k <= end; ++k) {
            if (br.count < 32) {
                refillBits(br, f.input);
            }
            const int rs = decodeHuffman(br, ac);
            if (rs < 0) {
                return false;
            }
            const int run = rs >> 4;
            const int s = rs & 15;
            int value = 0;
            if (s != 0) {
                if (s != 1) {
                    return false;  // a refinement coefficient is always +-1
                }
                value = takeBits(br, 1) != 0 ? bit : -bit;
            } else if (run != 15) {
                f.eobRun = 1 << run;
                if (run != 0) {
                    f.eobRun += takeBits(br, run);
                }
                break;
            }
            // The run ends on its (run + 1)-th zero coefficient from k on, or
            // past the end; the non-zero ones on the way take correction bits.
            uint64_t zeros = ~nonZero & bitsFrom(k, end);
            for (int skipped = 0; skipped < run && zeros != 0; ++skipped) {
                zeros &= zeros - 1;
            }
            const int target = zeros != 0 ? __builtin_ctzll(zeros) : end + 1;
            refineMarked(br, f.input, block, nonZero & bitsFrom(k, target - 1), bit);
            k = target;
            if (value != 0) {
                if (k > end) {
                    return false;
                }
                block[jpegNaturalOrder[k]] = static_cast<int16_t>(value);
                nonZero |= uint64_t{1} << k;
            }
        }
    }
    if (f.eobRun > 0) {
        // Inside an end-of-band run only the correction bits remain.
        refineMarked(br, f.input, block, nonZero & bitsFrom(k, end), bit);
        --f.eobRun;
    }
    return true;
}

}  // namespace

bool decodeDcFirst(JpegFrame& f, JpegComponent& c, int16_t* dc) {
    JpegBitReader& br = f.bits;
    if (br.count < 32) {
        refillBits(br, f.input);
    }
    int32_t diff = 0;
    if (!decodeDcDifference(br, f.dcTables[c.dcTable], diff)) {
        return false;
    }
    c.dcPredictor =
        static_cast<int32_t>(static_cast<uint32_t>(c.dcPredictor) + static_cast<uint32_t>(diff));
    *dc = static_cast<int16_t>(static_cast<uint32_t>(c.dcPredictor) << f.scan.approxLow);
    return true;
}

bool decodeDcRefine(JpegFrame& f, int16_t* dc) {
    JpegBitReader& br = f.bits;
    if (br.count < 1) {
        refillBits(br, f.input);
    }
    *dc = static_cast<int16_t>(*dc | (takeBits(br, 1) << f.scan.approxLow));
    return true;
}

bool decodeAcFirst(JpegFrame& f, JpegComponent& c, int16_t* block, uint64_t& nonZero) {
    if (f.eobRun > 0) {
        --f.eobRun;
        return true;
    }
    JpegBitReader& br = f.bits;
    const JpegHuffmanTable& ac = f.acTables[c.acTable];
    const int end = f.scan.spectralEnd;
    const int scale = 1 << f.scan.approxLow;
    for (int k = f.scan.spectralStart; k <= end;) {
        if (br.count < 32) {
            refillBits(br, f.input);
        }
        const int32_t fast = ac.fast[br.bits >> (64 - JpegHuffmanTable::lookaheadBits)];
        if (fast != 0) {
            k += (fast >> 8) & 0xFF;
            skipBits(br, fast & 0xFF);
            if (k > end) {
                if (isEndOfBlock(fast)) {
                    break;  // an end-of-band run of one: this block only
                }
                return false;
            }
            store(block, nonZero, k++, (fast >> 16) * scale);
            continue;
        }
        const int rs = decodeHuffman(br, ac);
        if (rs < 0) {
            return false;
        }
        const int run = rs >> 4;
        const int s = rs & 15;
        if (s != 0) {
            k += run;
            if (k > end) {
                return false;
            }
            store(block, nonZero, k++, takeSigned(br, s) * scale);
        } else if (run < 15) {
            f.eobRun = (1 << run) - 1;
            if (run != 0) {
                f.eobRun += takeBits(br, run);
            }
            break;
        } else {
            k += 16;
        }
    }
    return true;
}

bool decodeAcRefine(JpegFrame& f, JpegComponent& c, int16_t* block, uint64_t& nonZero) {
    // Local copies of the bit reader and the mask stay in registers through the walk.
    JpegBitReader br = f.bits;
    uint64_t mask = nonZero;
    const bool ok = refineAcBlock(f, br, c, block, mask);
    f.bits = br;
    nonZero = mask;
    return ok;
}
