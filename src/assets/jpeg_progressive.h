#pragma once

#include <cstdint>

#include "assets/jpeg_frame.h"

// One block of a progressive scan of `frame`, per kind of scan (spectral
// selection and successive approximation of the standard's Annex G). The DC
// scans work on the block's DC term, the AC scans on its coefficients in
// natural order and keep `nonZero` (bit k: zigzag coefficient k is not zero)
// up to date. All return false for corrupt data.

bool decodeDcFirst(JpegFrame& frame, JpegComponent& component, int16_t* dc);
bool decodeDcRefine(JpegFrame& frame, int16_t* dc);
bool decodeAcFirst(JpegFrame& frame, JpegComponent& component, int16_t* block, uint64_t& nonZero);
bool decodeAcRefine(JpegFrame& frame, JpegComponent& component, int16_t* block, uint64_t& nonZero);
