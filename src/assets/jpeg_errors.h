#pragma once

#include <cstdint>

// The decoder's error codes (JpegDecoder::errorCode keeps the first one met).
enum JpegErrorCode : int32_t {
    jpegOk = 0,
    jpegBadPrecision = -205,          // sample precision other than 8
    jpegBadHeight = -206,             // height outside 1..8192
    jpegBadWidth = -207,              // width outside 1..8192
    jpegTooManyComponents = -208,     // more than 4 components in the frame
    jpegBadFrameLength = -209,        // frame header length is not 8 + 3 * components
    jpegBadSegmentLength = -210,      // a segment shorter than 2 or not matching its contents
    jpegBadRestartLength = -211,      // restart-interval segment length is not 4
    jpegBadScanHeader = -212,         // scan header length or component count wrong
    jpegBadScanComponent = -213,      // scan names a component the frame lacks (or twice)
    jpegArithmeticCoding = -215,      // SOF9 or DAC
    jpegUnexpectedMarker = -216,      // a marker where none may stand (also a cut-off segment)
    jpegNoStartOfImage = -217,        // no SOI in the first 512 bytes
    jpegUnsupportedFrame = -218,      // frame type other than SOF0, SOF1, SOF2
    jpegTooManyAllocations = -221,    // more than 100 internal allocations
    jpegUndefinedQuantTable = -222,   // scan uses an undefined quantisation table
    jpegBadComponentCount = -225,     // component count other than 1 or 3
    jpegBadSampling = -226,           // unsupported sampling factors
    jpegCorruptData = -227,           // corrupt entropy-coded data (or Huffman table)
    jpegBadRestartMarker = -228,      // restart marker out of sequence
    jpegLimitExceeded = -229,         // internal limit (blocks per MCU row, scan count)
    jpegBadSpectralSelection = -230,  // progressive spectral selection invalid
    jpegBadApproximation = -231,      // progressive successive approximation invalid
    jpegReadError = -232,             // the reader reported an error
    jpegOutOfMemory = -233,
};

// What a code means, in a few words ("corrupt entropy-coded data"); codes
// not listed give "unknown error".
const char* jpegErrorText(int32_t code);
