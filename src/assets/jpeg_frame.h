#pragma once

#include <cstdint>

#include "assets/jpeg_color.h"
#include "assets/jpeg_huffman.h"
#include "assets/jpeg_idct.h"
#include "assets/jpeg_input.h"

// Internal state of one JpegDecoder: frame, tables, scan and buffers.

struct JpegComponent {
    int id = 0;
    int h = 1, v = 1;    // sampling factors
    int quantTable = 0;  // Tq of the frame header
    int dcTable = 0, acTable = 0;
    int blocksWide = 0, blocksHigh = 0;          // blocks of whole MCUs
    int usedBlocksWide = 0, usedBlocksHigh = 0;  // blocks covering the component's samples
    int32_t dcPredictor = 0;
    bool quantLatched = false;
    alignas(16) uint16_t quant[64];   // natural order, taken when the component is first scanned
    int8_t coefficientBits[64];       // progressive: low bit of the last scan, -1 before any
    int16_t* coefficients = nullptr;  // whole image, for progressive and multi-scan images
    // Their DC terms, one per block, apart from the blocks: the DC scans then
    // walk a small array instead of a cache line of every block.
    int16_t* dcCoefficients = nullptr;
    // Progressive images: per block, bit k set while zigzag coefficient k is
    // non-zero, so that refinement scans go straight to the coefficients
    // that take correction bits.
    uint64_t* nonZeroMasks = nullptr;
    uint8_t* plane = nullptr;  // samples of one MCU row
    int planeStride = 0;
};

struct JpegScan {
    int componentCount = 0;
    int components[4] = {};  // indexes into the frame's components
    int spectralStart = 0, spectralEnd = 63;
    int approxHigh = 0, approxLow = 0;
};

struct JpegFrame {
    JpegInput input;
    JpegBitReader bits;
    JpegHuffmanTable dcTables[4];
    JpegHuffmanTable acTables[4];
    uint16_t quantTables[4][64];  // zigzag order as in the segment
    bool quantDefined[4] = {};

    int width = 0, height = 0;
    bool progressive = false;
    int componentCount = 0;
    JpegComponent components[3];
    int maxH = 1, maxV = 1;
    int mcusWide = 0, mcusHigh = 0;

    JpegScan scan;
    int scanCount = 0;
    int restartInterval = 0;
    int restartsToGo = 0;
    int nextRestart = 0;  // number of the next RSTn marker, 0..7
    int eobRun = 0;
    bool dataMissing = false;  // the scan's data ended early: its other blocks stay zero
    bool cutShort = false;     // some scan's data, or the scans after it, ended early

    JpegIdct idct = nullptr;
    JpegColorRows colorRows = nullptr;
    int allocationCount = 0;
    alignas(16) int16_t block[64];
};

// Zigzag index to natural (row-major) index.
extern const uint8_t jpegNaturalOrder[64];
