/*
 * Buffers the file in chunks and reads JPEG markers and entropy-coded bits from it. Outside scans,
 * readMarker skips bytes up to the next marker. Inside scans, refillBitsSlow undoes 0xFF 0x00
 * stuffing and stops at the first marker, leaving it in pendingMarker for the next readMarker. The
 * end of the data, or a failed read, acts as an end-of-image marker, and endSupplied records that.
 */
#include "assets/jpeg_input.h"

void startInput(JpegInput& input, JpegFileReader& reader) {
    input.reader = &reader;
    input.next = input.buffer;
    input.end = input.buffer;
    input.pendingMarker = 0;
    input.ended = false;
    input.readFailed = false;
    input.endSupplied = false;
}

bool fillInput(JpegInput& input) {
    if (input.ended) {
        return false;
    }
    bool endOfFile = false;
    const int got = input.reader->read(input.buffer, JpegInput::chunkSize, endOfFile);
    if (got < 0) {
        input.readFailed = true;
        // A failed read also sets ended, so no later fill asks the reader again.
        input.ended = true;
        return false;
    }
    input.next = input.buffer;
    input.end = input.buffer + got;
    if (endOfFile) {
        input.ended = true;
    }
    return got > 0;
}

int readMarker(JpegInput& input) {
    // A marker found during a bit refill is handed out before any more bytes are read.
    if (input.pendingMarker != 0) {
        const int marker = input.pendingMarker;
        input.pendingMarker = 0;
        return marker;
    }
    for (;;) {
        int byte = readInputByte(input);
        if (byte < 0) {
            input.endSupplied = true;
            return JpegInput::endOfImage;
        }
        if (byte != 0xFF) {
            continue;  // stray bytes between segments
        }
        // Runs of 0xFF before a marker code are fill bytes.
        do {
            byte = readInputByte(input);
        } while (byte == 0xFF);
        if (byte < 0) {
            input.endSupplied = true;
            return JpegInput::endOfImage;
        }
        // 0xFF 0x00 outside a marker is data, not a marker, so the scan goes on.
        if (byte != 0) {
            return byte;
        }
    }
}

JpegBitReader refillBitsSlow(JpegBitReader reader, JpegInput& input) {
    // Each step adds 8 bits, so the loop stops with count between 57 and 64.
    while (reader.count <= 56) {
        int byte = 0;
        if (input.pendingMarker == 0) {
            byte = readInputByte(input);
            if (byte < 0) {
                input.pendingMarker = JpegInput::endOfImage;
                input.endSupplied = true;
            } else if (byte == 0xFF) {
                int code;
                do {
                    code = readInputByte(input);
                } while (code == 0xFF);
                if (code == 0) {
                    byte = 0xFF;  // stuffed data byte
                } else {
                    input.pendingMarker = code < 0 ? JpegInput::endOfImage : code;
                    input.endSupplied = input.endSupplied || code < 0;
                }
            }
        }
        if (input.pendingMarker != 0) {
            // After a marker or the end, no bytes are consumed. Zeros are shifted in instead, and
            // padded counts them so that callers can tell real bits from filler.
            reader.padded += 8;  // zeros
        } else {
            // Bits stay left-aligned: with count 0 the byte goes to the top 8 bits.
            reader.bits |= static_cast<uint64_t>(byte) << (56 - reader.count);
        }
        reader.count += 8;
    }
    return reader;
}
