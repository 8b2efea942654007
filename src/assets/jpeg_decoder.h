#pragma once

#include <cstddef>
#include <cstdint>

#include "assets/jpeg_errors.h"
#include "assets/jpeg_file_reader.h"
#include "assets/jpeg_frame.h"

// Baseline/extended sequential and progressive Huffman JPEG, 8-bit, greyscale
// or YCbCr, delivered one row at a time, top row first. One decoder per
// image. After construction width, height, componentCount and errorCode are
// valid; once errorCode is set every later call fails.
//
// Rows: 3 components give width * 4 bytes (R, G, B, 255); 1 component gives
// width bytes of grey. A row stays valid until the next call.
class JpegDecoder {
public:
    // Reads the file up to and including the frame header. useSimd picks the
    // SSE2 IDCT and colour conversion where built; results equal the portable ones.
    JpegDecoder(JpegFileReader& reader, bool useSimd);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Prepares decoding; a progressive (or multi-scan) image is decoded whole
    // here. Returns 0 or the error code.
    int32_t begin();

    // 0 with the next row; 1 once every row was delivered; -1 after an error
    // or before begin.
    int decodeRow(const uint8_t*& row, int& length);

    // True once the data ran out before the picture did (a cut-off file, or a
    // marker inside a scan's data): what was missing decodes as flat grey
    // or, in a progressive picture, at the detail of the scans that came.
    bool cutShort() const { return frame.cutShort; }

    int32_t width = 0;
    int32_t height = 0;
    int32_t componentCount = 0;
    int32_t errorCode = 0;

private:
    int32_t readFrameHeader();
    int32_t readToFrameMarker(int& frameMarker);
    int32_t readToScan();
    int32_t readScanHeader(int length);
    int32_t readSegment(int marker);
    int32_t allocateBuffers(bool wholeImage);
    void* allocate(size_t bytes);
    int32_t decodeAllScans();
    int32_t fail(int32_t code);

    JpegFrame frame;
    bool begun = false;
    bool wholeImage = false;  // coefficients of every scan are kept, samples made per row
    int rowsDone = 0;
    int mcuRow = 0;
    int lineInMcu = 0;
    uint8_t* rowBuffer = nullptr;  // one converted row, or two that share a chroma row
    size_t rowBytes = 0;
    int32_t allocationError = 0;
};
