// libFuzzer target: any bytes must give an image or an error code, never a
// crash, hang, out-of-bounds access or undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "assets/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JpegFileReader reader;
    if (!reader.openMemory(data, size)) {
        return 0;
    }
    // Both paths, chosen by the input so that a crash reproduces.
    const bool useSimd = size % 2 == 0;
    JpegDecoder decoder(reader, useSimd);
    if (decoder.errorCode != 0) {
        return 0;
    }
    // Large frames only repeat the same code more slowly.
    if (static_cast<int64_t>(decoder.width) * decoder.height > (1 << 22)) {
        return 0;
    }
    if (decoder.begin() != 0) {
        return 0;
    }
    const int expected = decoder.componentCount == 1 ? decoder.width : decoder.width * 4;
    unsigned sum = 0;
    for (int y = 0; y < decoder.height; ++y) {
        const uint8_t* row = nullptr;
        int length = 0;
        if (decoder.decodeRow(row, length) != 0) {
            break;
        }
        if (length != expected) {
            __builtin_trap();
        }
        for (int x = 0; x < length; x += 61) {
            sum += row[x];  // touches the row so that a bad pointer is caught
        }
    }
    const uint8_t* row = nullptr;
    int length = 0;
    if (decoder.errorCode == 0 && decoder.decodeRow(row, length) != 1) {
        __builtin_trap();  // every row delivered means the next call says so
    }
    return static_cast<int>(sum & 0);
}
