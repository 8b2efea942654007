#pragma once

#include <cstdint>

#include "assets/jpeg_frame.h"

// Entropy decoding of the current scan of `frame` (Huffman, sequential and
// progressive) and reconstruction of samples. All return 0 or an error code.

// Resets predictors, restart count and EOB run at the start of a scan.
void startScan(JpegFrame& frame);

// Sequential scan holding every component: decodes the next MCU row straight
// into the component planes.
int32_t decodeMcuRow(JpegFrame& frame);

// Any scan of a progressive or multi-scan image: decodes the whole scan into
// the components' coefficient buffers.
int32_t decodeScanToCoefficients(JpegFrame& frame);

// Planes of MCU row `mcuRow` from the coefficient buffers.
void reconstructMcuRow(JpegFrame& frame, int mcuRow);
