/*
 * Turns a decoder error code into a short English phrase for messages. Each enumerator of
 * JpegErrorCode has its own case, and the phrases are string literals, so the returned pointer
 * stays valid for the whole program and the caller never frees it.
 */
#include "assets/jpeg_errors.h"

const char* jpegErrorText(int32_t code) {
    // The codes are not contiguous (for example -214, -219 and -220 have no name), so a switch is
    // used rather than indexing a table by code.
    switch (code) {
        case jpegOk:
            return "no error";
        case jpegBadPrecision:
            return "sample precision other than 8 bits";
        case jpegBadHeight:
            return "height outside 1 to 8192";
        case jpegBadWidth:
            return "width outside 1 to 8192";
        case jpegTooManyComponents:
            return "more than 4 components";
        case jpegBadFrameLength:
            return "frame header of the wrong length";
        case jpegBadSegmentLength:
            return "marker segment of the wrong length";
        case jpegBadRestartLength:
            return "restart interval segment of the wrong length";
        case jpegBadScanHeader:
            return "bad scan header";
        case jpegBadScanComponent:
            return "scan names a component the frame lacks";
        case jpegArithmeticCoding:
            return "arithmetic coding";
        case jpegUnexpectedMarker:
            return "marker where none may stand";
        case jpegNoStartOfImage:
            return "no start-of-image marker";
        case jpegUnsupportedFrame:
            return "unsupported frame type";
        case jpegTooManyAllocations:
            return "too many internal allocations";
        case jpegUndefinedQuantTable:
            return "scan uses an undefined quantisation table";
        case jpegBadComponentCount:
            return "component count other than 1 or 3";
        case jpegBadSampling:
            return "unsupported sampling factors";
        case jpegCorruptData:
            return "corrupt entropy-coded data";
        case jpegBadRestartMarker:
            return "bad restart marker";
        case jpegLimitExceeded:
            return "internal limit exceeded";
        case jpegBadSpectralSelection:
            return "invalid progressive spectral selection";
        case jpegBadApproximation:
            return "invalid progressive successive approximation";
        case jpegReadError:
            return "the file could not be read";
        case jpegOutOfMemory:
            return "out of memory";
    }
    // Any other value, such as a reader's raw return or a code from a gap in the numbering, ends
    // up here instead of reading out of range.
    return "unknown error";
}
