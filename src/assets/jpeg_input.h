#pragma once

#include <cstdint>
#include <cstring>

#include "assets/jpeg_file_reader.h"

// Bytes of the file as the decoder sees them: read 4096 at a time. Once the
// file ends, an end-of-image marker stands where the next marker would be.
struct JpegInput {
    static constexpr int chunkSize = 4096;
    static constexpr uint8_t endOfImage = 0xD9;

    JpegFileReader* reader = nullptr;
    const uint8_t* next = nullptr;
    const uint8_t* end = nullptr;
    int pendingMarker = 0;  // marker already read (from entropy-coded data or at the end), 0 none
    bool ended = false;     // the reader has no more bytes
    bool readFailed = false;
    bool endSupplied = false;  // an end-of-image marker stood in for a missing byte
    uint8_t buffer[chunkSize + 8];
};

void startInput(JpegInput& input, JpegFileReader& reader);
// Reads the next chunk; false when no byte is left (end of file or read error).
bool fillInput(JpegInput& input);

// The next byte, or -1 when the file has ended.
inline int readInputByte(JpegInput& input) {
    if (input.next == input.end && !fillInput(input)) {
        return -1;
    }
    return *input.next++;
}

// The next marker code: a pending one first, else bytes up to the next 0xFF
// followed by a code are skipped. The end of the file reads as EOI.
int readMarker(JpegInput& input);

// Entropy-coded bits, most significant first, in a 64-bit word whose top
// `count` bits are valid and whose other bits are zero. Past a marker or the
// end of the file zero bits are supplied; `padded` counts those still held, so
// count < padded means the decoder has used bits that the file did not have.
struct JpegBitReader {
    uint64_t bits = 0;
    int count = 0;
    int padded = 0;
};

// Takes and returns the reader by value so that a caller's local copy can
// live in registers.
JpegBitReader refillBitsSlow(JpegBitReader reader, JpegInput& input);

// Brings the reader to at least 57 bits.
inline void refillBits(JpegBitReader& reader, JpegInput& input) {
    if (input.end - input.next >= 8 && input.pendingMarker == 0) {
        uint64_t word;
        std::memcpy(&word, input.next, 8);
        word = __builtin_bswap64(word);
        // Any 0xFF byte (stuffing or marker) goes the careful way.
        const uint64_t inverted = ~word;
        if (((inverted - 0x0101010101010101ull) & word & 0x8080808080808080ull) == 0) {
            const int bytes = (64 - reader.count) >> 3;
            const uint64_t kept = bytes == 8 ? word : word & ~(~0ull >> (bytes * 8));
            reader.bits |= kept >> reader.count;
            reader.count += bytes * 8;
            input.next += bytes;
            return;
        }
    }
    reader = refillBitsSlow(reader, input);
}

inline void skipBits(JpegBitReader& reader, int n) {
    reader.bits <<= n;
    reader.count -= n;
}

// n in 1..16 bits as an unsigned value; needs count >= n.
inline int32_t takeBits(JpegBitReader& reader, int n) {
    const int32_t value = static_cast<int32_t>(reader.bits >> (64 - n));
    skipBits(reader, n);
    return value;
}

// n in 1..16 bits as a signed coefficient (the EXTEND step of the standard).
inline int32_t takeSigned(JpegBitReader& reader, int n) {
    const int32_t value = takeBits(reader, n);
    return value < (1 << (n - 1)) ? value - (1 << n) + 1 : value;
}

// True once the decoder used bits that the data did not hold (padding only
// grows with count, so this stays true until the reader is reset).
inline bool bitsExhausted(const JpegBitReader& reader) {
    return reader.count < reader.padded;
}

inline void resetBits(JpegBitReader& reader) {
    reader = JpegBitReader{};
}
