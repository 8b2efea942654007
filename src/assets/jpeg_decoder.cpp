/*
 * Decodes Huffman-coded JPEG files with 8-bit samples and one or three components, sequential
 * (SOF0, SOF1) or progressive (SOF2), into rows of bytes. The constructor reads markers up to the
 * frame header and works out the block geometry. begin then reads on to the first scan and
 * allocates the planes. It either decodes every scan into stored coefficients or starts streaming
 * a single interleaved scan. decodeRow hands out one row per call, filling a new MCU row of planes
 * when it reaches that row's first line and converting colour with the chosen row function. Errors
 * stay in errorCode, and a failed input read overrides any other code.
 */
#include "assets/jpeg_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "assets/jpeg_scan_decode.h"

namespace {

constexpr int maxDimension = 8192;
// allocate counts every call and refuses the 101st and any later one with jpegTooManyAllocations.
constexpr int maxAllocations = 100;
// E.g. the widest allowed image, 8192 samples with 2x2 luma, has 512 MCUs of 6 blocks each, 3072
// blocks.
constexpr int maxBlocksPerMcuRow = 6144;
// Counts every SOS header in the file, across all scans.
constexpr int maxScans = 1000;
constexpr int startOfImageSearch = 512;

enum Marker : int {
    sof0 = 0xC0,
    sof1 = 0xC1,
    sof2 = 0xC2,
    dht = 0xC4,
    sof9 = 0xC9,
    dac = 0xCC,
    rst0 = 0xD0,
    rst7 = 0xD7,
    soi = 0xD8,
    eoi = 0xD9,
    sos = 0xDA,
    dqt = 0xDB,
    dri = 0xDD,
    app0 = 0xE0,
    jpg0 = 0xF0,
    com = 0xFE,
    tem = 0x01,
};

// Every SOFn in 0xC0..0xCF, leaving out DHT, DAC and 0xC8, which share that range.
bool isFrameMarker(int m) {
    return m >= 0xC0 && m <= 0xCF && m != dht && m != dac && m != 0xC8;
}

// Bytes of one marker segment, counted against its length. Reading past the
// length is a length error; running out of file is a marker (EOI) inside it.
struct SegmentReader {
    JpegInput& input;
    // Payload bytes still allowed; byte fails with jpegBadSegmentLength once this reaches zero.
    int remaining;
    // The first error sticks: byte then returns 0 and reads nothing, so callers can read several
    // fields and check once.
    int32_t error = jpegOk;

    // A negative from readInputByte means a read failure or, when the input has not failed, a
    // marker reached inside the segment.
    int byte() {
        if (error != jpegOk) {
            return 0;
        }
        if (remaining <= 0) {
            error = jpegBadSegmentLength;
            return 0;
        }
        --remaining;
        const int b = readInputByte(input);
        if (b < 0) {
            error = input.readFailed ? jpegReadError : jpegUnexpectedMarker;
            return 0;
        }
        return b;
    }
    int word() {
        // The high byte is read into its own variable first, because the two byte() calls inside
        // one expression could run in either order.
        const int high = byte();
        return (high << 8) | byte();
    }
    // Drops the rest of the payload straight from the buffer, refilling as needed; running out of
    // file while bytes are still owed sets the same errors as byte.
    void skipRest() {
        while (remaining > 0 && error == jpegOk) {
            if (input.next == input.end && !fillInput(input)) {
                error = input.readFailed ? jpegReadError : jpegUnexpectedMarker;
                return;
            }
            const int n =
                static_cast<int>(std::min<std::ptrdiff_t>(remaining, input.end - input.next));
            input.next += n;
            remaining -= n;
        }
    }
};

// The two length bytes of a segment; returns the payload length or an error.
int32_t readLength(JpegInput& input, int& payload) {
    // Counted against just the two length bytes.
    SegmentReader r{input, 2};
    const int length = r.word();
    if (r.error != jpegOk) {
        return r.error;
    }
    // The length counts its own two bytes, so 2 means an empty payload; e.g. one 8-bit
    // quantisation table, 1 + 64 bytes, has length 67.
    if (length < 2) {
        return jpegBadSegmentLength;
    }
    payload = length - 2;
    return jpegOk;
}

int32_t readQuantTables(JpegFrame& f, SegmentReader& r) {
    // One segment may hold several tables back to back.
    while (r.remaining > 0 && r.error == jpegOk) {
        const int spec = r.byte();
        const int precision = spec >> 4;
        const int id = spec & 15;
        // A bad precision or id is reported as a length error.
        if (precision > 1 || id > 3) {
            return jpegBadSegmentLength;
        }
        for (int k = 0; k < 64; ++k) {
            // Precision 1 gives 16-bit entries; entries are kept in the order read, and
            // readScanHeader reorders them when a component first uses the table.
            f.quantTables[id][k] = static_cast<uint16_t>(precision != 0 ? r.word() : r.byte());
        }
        // Defined only if all 64 entries were read.
        f.quantDefined[id] = r.error == jpegOk;
    }
    return r.error;
}

int32_t readHuffmanTables(JpegFrame& f, SegmentReader& r) {
    while (r.remaining > 0 && r.error == jpegOk) {
        const int spec = r.byte();
        const int tableClass = spec >> 4;
        const int id = spec & 15;
        // Class 0 fills a DC table, class 1 an AC table.
        if (tableClass > 1 || id > 3) {
            return jpegBadSegmentLength;
        }
        uint8_t counts[16];
        int total = 0;
        for (uint8_t& count : counts) {
            count = static_cast<uint8_t>(r.byte());
            total += count;
        }
        // Keeps the values within the 256-byte array and within the payload; if a count byte
        // failed to read, that error is returned instead.
        if (total > 256 || total > r.remaining) {
            return r.error != jpegOk ? r.error : jpegBadSegmentLength;
        }
        // Walked by pointer: with an index, GCC 12 at -O3 warns of a store
        // past the array that the check above rules out.
        uint8_t values[256];
        for (uint8_t* value = values; value != values + total; ++value) {
            *value = static_cast<uint8_t>(r.byte());
        }
        if (r.error != jpegOk) {
            return r.error;
        }
        JpegHuffmanTable& table = tableClass == 0 ? f.dcTables[id] : f.acTables[id];
        if (!buildHuffmanTable(table, counts, values, total)) {
            return jpegCorruptData;
        }
    }
    return r.error;
}

// SOI within the first 512 bytes, followed by the 0xFF of the next marker;
// leaves the input just after it.
int32_t findStartOfImage(JpegInput& input) {
    // Only the bytes from this first fill are searched, at most 512 of them.
    if (!fillInput(input)) {
        return input.readFailed ? jpegReadError : jpegNoStartOfImage;
    }
    const int available = static_cast<int>(input.end - input.next);
    const int limit = std::min(available, startOfImageSearch);
    for (int i = 0; i + 2 < available && i + 1 < limit; ++i) {
        // The 0xFF after SOI makes sure a marker follows it.
        if (input.next[i] == 0xFF && input.next[i + 1] == soi && input.next[i + 2] == 0xFF) {
            input.next += i + 2;
            return jpegOk;
        }
    }
    return jpegNoStartOfImage;
}

// One component's entry of the frame header: its id, sampling factors and
// quantisation table.
int32_t readFrameComponent(SegmentReader& r, JpegComponent& c) {
    c = JpegComponent{};
    std::memset(c.quant, 0, sizeof(c.quant));
    // -1 for every coefficient means no scan has yet given it bits; readScanHeader's refinement
    // check relies on this.
    std::memset(c.coefficientBits, -1, sizeof(c.coefficientBits));
    c.id = r.byte();
    const int sampling = r.byte();
    c.h = sampling >> 4;
    c.v = sampling & 15;
    c.quantTable = r.byte();
    if (r.error != jpegOk) {
        return r.error;
    }
    if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4) {
        return jpegBadSampling;
    }
    return jpegOk;
}

// The frame header after its marker: precision, size and components, each
// checked against what this decoder takes.
int32_t readFrameParameters(JpegFrame& f) {
    int payload = 0;
    if (const int32_t code = readLength(f.input, payload); code != jpegOk) {
        return code;
    }
    // Fields are counted against a large bound here; the exact size is checked afterwards against
    // payload.
    SegmentReader r{f.input, 1 << 20};
    const int precision = r.byte();
    const int h = r.word();
    const int w = r.word();
    const int count = r.byte();
    if (r.error != jpegOk) {
        return r.error;
    }
    if (precision != 8) {
        return jpegBadPrecision;
    }
    if (h < 1 || h > maxDimension) {
        return jpegBadHeight;
    }
    if (w < 1 || w > maxDimension) {
        return jpegBadWidth;
    }
    // Order sets the code: more than four components fails before the length check, and then only
    // 1 or 3 are accepted.
    if (count > 4) {
        return jpegTooManyComponents;
    }
    // E.g. three components need 6 + 9 = 15 bytes.
    if (payload != 6 + 3 * count) {
        return jpegBadFrameLength;
    }
    if (count != 1 && count != 3) {
        return jpegBadComponentCount;
    }
    f.width = w;
    f.height = h;
    f.componentCount = count;
    for (int i = 0; i < count; ++i) {
        if (const int32_t code = readFrameComponent(r, f.components[i]); code != jpegOk) {
            return code;
        }
    }
    if (count == 1) {
        // A lone component forms its own MCUs whatever factors it declares.
        f.components[0].h = f.components[0].v = 1;
    } else {
        const JpegComponent* c = f.components;
        // Only luma may be subsampled, at most 2x2, with both chroma components 1x1; maxH and maxV
        // are then 1 or 2, and the chroma shift given to colorRows is 0 or 1.
        if (c[0].h > 2 || c[0].v > 2 || c[1].h != 1 || c[1].v != 1 || c[2].h != 1 || c[2].v != 1) {
            return jpegBadSampling;
        }
    }
    return jpegOk;
}

// MCUs and each component's blocks, from the size and sampling factors.
int32_t workOutBlockGeometry(JpegFrame& f) {
    // Under readFrameParameters' rules component 0 holds the largest factors.
    f.maxH = f.components[0].h;
    f.maxV = f.components[0].v;
    // E.g. width 100, maxH 2: mcusWide = 115 / 16 = 7; luma (h 2) has 100 samples, 13 used blocks
    // of 14; chroma (h 1) has 101 / 2 = 50 samples, 7 used blocks of 7.
    f.mcusWide = (f.width + 8 * f.maxH - 1) / (8 * f.maxH);
    f.mcusHigh = (f.height + 8 * f.maxV - 1) / (8 * f.maxV);
    int blocksPerMcu = 0;
    for (int i = 0; i < f.componentCount; ++i) {
        JpegComponent& c = f.components[i];
        const int samplesWide = (f.width * c.h + f.maxH - 1) / f.maxH;
        const int samplesHigh = (f.height * c.v + f.maxV - 1) / f.maxV;
        c.usedBlocksWide = (samplesWide + 7) / 8;
        c.usedBlocksHigh = (samplesHigh + 7) / 8;
        c.blocksWide = f.mcusWide * c.h;
        c.blocksHigh = f.mcusHigh * c.v;
        blocksPerMcu += c.h * c.v;
    }
    if (f.mcusWide * blocksPerMcu > maxBlocksPerMcuRow) {
        return jpegLimitExceeded;
    }
    return jpegOk;
}

}  // namespace

JpegDecoder::JpegDecoder(JpegFileReader& reader, bool useSimd) {
    // Both the transform and the colour function are chosen from useSimd before any data is read.
    frame.idct = chooseIdct(useSimd);
    frame.colorRows = chooseColorRows(useSimd);
    startInput(frame.input, reader);
    // On failure the code stays in errorCode and the size fields are not copied; begin then
    // returns that code.
    if (const int32_t code = readFrameHeader(); code != jpegOk) {
        fail(code);
        return;
    }
    width = frame.width;
    height = frame.height;
    componentCount = frame.componentCount;
}

JpegDecoder::~JpegDecoder() {
    for (JpegComponent& c : frame.components) {
        std::free(c.coefficients);
        std::free(c.nonZeroMasks);
        std::free(c.plane);
    }
    std::free(rowBuffer);
}

int32_t JpegDecoder::fail(int32_t code) {
    // A failed input read is reported as jpegReadError, whatever code is passed.
    errorCode = frame.input.readFailed ? jpegReadError : code;
    return errorCode;
}

void* JpegDecoder::allocate(size_t bytes) {
    // Failure goes into allocationError rather than a return code, so a batch of calls can be
    // checked once, as allocateBuffers does.
    if (frame.allocationCount >= maxAllocations) {
        allocationError = jpegTooManyAllocations;
        return nullptr;
    }
    ++frame.allocationCount;
    // Zeroed: buffers start as empty coefficients and defined samples.
    void* p = std::calloc(1, bytes);
    if (p == nullptr) {
        allocationError = jpegOutOfMemory;
    }
    return p;
}

int32_t JpegDecoder::readFrameHeader() {
    // Order: SOI, segments up to SOFn, frame parameters, geometry.
    if (const int32_t code = findStartOfImage(frame.input); code != jpegOk) {
        return code;
    }
    int frameMarker = 0;
    if (const int32_t code = readToFrameMarker(frameMarker); code != jpegOk) {
        return code;
    }
    // Only SOF2 is progressive; SOF0 and SOF1 are both decoded as sequential.
    frame.progressive = frameMarker == sof2;
    if (const int32_t code = readFrameParameters(frame); code != jpegOk) {
        return code;
    }
    return workOutBlockGeometry(frame);
}

// The segments before the frame: tables, restart interval, skipped ones.
int32_t JpegDecoder::readToFrameMarker(int& frameMarker) {
    for (;;) {
        const int marker = readMarker(frame.input);
        if (marker == sof0 || marker == sof1 || marker == sof2) {
            frameMarker = marker;
            return jpegOk;
        }
        // SOF9, like the DAC segment, is reported as arithmetic coding; any other SOFn is
        // unsupported.
        if (marker == sof9) {
            return jpegArithmeticCoding;
        }
        if (isFrameMarker(marker)) {
            return jpegUnsupportedFrame;
        }
        if (const int32_t code = readSegment(marker); code != jpegOk) {
            return code;
        }
    }
}

// Tables, restart interval and skipped segments; any other marker is out of place.
int32_t JpegDecoder::readSegment(int marker) {
    // RSTn and TEM have no length field, so nothing is read.
    if ((marker >= rst0 && marker <= rst7) || marker == tem) {
        return jpegOk;  // stand-alone markers carry nothing here
    }
    if (marker == dac) {
        return jpegArithmeticCoding;
    }
    // Accepted: DHT, DQT, DRI and 0xE0..0xFE, the last group skipped unread; anything else here,
    // such as SOS before the frame or EOI, is out of place.
    if (marker != dht && marker != dqt && marker != dri && !(marker >= app0 && marker <= com)) {
        return jpegUnexpectedMarker;
    }
    int payload = 0;
    if (const int32_t code = readLength(frame.input, payload); code != jpegOk) {
        return code;
    }
    SegmentReader r{frame.input, payload};
    switch (marker) {
        case dqt:
            return readQuantTables(frame, r);
        case dht:
            return readHuffmanTables(frame, r);
        case dri:
            if (payload != 2) {
                return jpegBadRestartLength;
            }
            frame.restartInterval = r.word();
            return r.error;
        default:
            r.skipRest();
            return r.error;
    }
}

// Called from begin after the frame header: segments up to the first SOS, then its header.
int32_t JpegDecoder::readToScan() {
    for (;;) {
        const int marker = readMarker(frame.input);
        if (marker == sos) {
            int payload = 0;
            if (const int32_t code = readLength(frame.input, payload); code != jpegOk) {
                return code;
            }
            return readScanHeader(payload);
        }
        if (const int32_t code = readSegment(marker); code != jpegOk) {
            return code;
        }
    }
}

int32_t JpegDecoder::readScanHeader(int payload) {
    // Counts every scan, including those read in decodeAllScans.
    if (++frame.scanCount > maxScans) {
        return jpegLimitExceeded;
    }
    SegmentReader r{frame.input, payload};
    JpegScan& scan = frame.scan;
    const int count = r.byte();
    if (r.error != jpegOk) {
        return r.error;
    }
    // E.g. three components need 4 + 6 = 10 payload bytes.
    if (count < 1 || count > 4 || payload != 4 + 2 * count) {
        return jpegBadScanHeader;
    }
    scan.componentCount = count;
    bool named[3] = {};
    int tables[4] = {};
    for (int i = 0; i < count; ++i) {
        const int id = r.byte();
        tables[i] = r.byte();
        int index = -1;
        // Components are matched to the frame's by id; each may appear once per scan, and
        // scan.components keeps frame indices in scan order.
        for (int j = 0; j < frame.componentCount && index < 0; ++j) {
            if (frame.components[j].id == id) {
                index = j;
            }
        }
        // Unknown or repeated id; an earlier read error takes precedence.
        if (index < 0 || named[index]) {
            return r.error != jpegOk ? r.error : jpegBadScanComponent;
        }
        named[index] = true;
        scan.components[i] = index;
    }
    scan.spectralStart = r.byte();
    scan.spectralEnd = r.byte();
    const int approx = r.byte();
    if (r.error != jpegOk) {
        return r.error;
    }
    scan.approxHigh = approx >> 4;
    scan.approxLow = approx & 15;

    bool needDc = true;
    bool needAc = true;
    if (frame.progressive) {
        const int ss = scan.spectralStart;
        const int se = scan.spectralEnd;
        // DC scans (0..0) may interleave components; AC bands must lie within 1..63 and cover one
        // component.
        if (ss > se || se > 63 || (ss == 0 && se != 0) || (ss != 0 && count != 1)) {
            return jpegBadSpectralSelection;
        }
        // A refinement must lower the bit position by exactly one.
        if (scan.approxHigh > 13 || scan.approxLow > 13 ||
            (scan.approxHigh != 0 && scan.approxLow != scan.approxHigh - 1)) {
            return jpegBadApproximation;
        }
        // E.g. a first scan with Al 2 sets its coefficients to 2; a refinement Ah 2, Al 1 then
        // passes and sets 1, while a refinement on a coefficient still at -1 fails.
        for (int i = 0; i < count; ++i) {
            int8_t* bits = frame.components[scan.components[i]].coefficientBits;
            for (int k = ss; k <= se; ++k) {
                if (scan.approxHigh != 0 && bits[k] != scan.approxHigh) {
                    return jpegBadApproximation;
                }
                bits[k] = static_cast<int8_t>(scan.approxLow);
            }
        }
        // A DC refinement needs no Huffman table, so DC tables are required only by first DC scans
        // and AC tables only by AC scans.
        needDc = ss == 0 && scan.approxHigh == 0;
        needAc = ss != 0;
    } else {
        // Sequential scans always cover the whole spectrum.
        scan.spectralStart = 0;
        scan.spectralEnd = 63;
        scan.approxHigh = scan.approxLow = 0;
    }
    for (int i = 0; i < count; ++i) {
        JpegComponent& c = frame.components[scan.components[i]];
        // High nibble selects the DC table, low nibble the AC table.
        c.dcTable = tables[i] >> 4;
        c.acTable = tables[i] & 15;
        if ((needDc && (c.dcTable > 3 || !frame.dcTables[c.dcTable].defined)) ||
            (needAc && (c.acTable > 3 || !frame.acTables[c.acTable].defined))) {
            return jpegCorruptData;
        }
        if (c.quantTable > 3 || !frame.quantDefined[c.quantTable]) {
            return jpegUndefinedQuantTable;
        }
        // The quantisation table is copied once, at the first scan naming the component, into
        // natural order; a later DQT for that id does not change it.
        if (!c.quantLatched) {
            for (int k = 0; k < 64; ++k) {
                c.quant[jpegNaturalOrder[k]] = frame.quantTables[c.quantTable][k];
            }
            c.quantLatched = true;
        }
    }
    return jpegOk;
}

int32_t JpegDecoder::allocateBuffers(bool keepCoefficients) {
    for (int i = 0; i < frame.componentCount; ++i) {
        JpegComponent& c = frame.components[i];
        // Each plane holds one MCU row: planeStride samples wide, 8 * v lines.
        c.planeStride = c.blocksWide * 8;
        // Slack past the last row for the 16-sample vector reads.
        c.plane =
            static_cast<uint8_t*>(allocate(static_cast<size_t>(c.planeStride) * c.v * 8 + 32));
        if (keepCoefficients) {
            // One allocation: the blocks, then their DC terms.
            const size_t blocks = static_cast<size_t>(c.blocksWide) * c.blocksHigh;
            // 65 int16 per block: the 64 coefficients of each block first, then one DC slot per
            // block in a run after them.
            c.coefficients = static_cast<int16_t*>(allocate(blocks * 65 * sizeof(int16_t)));
            if (c.coefficients != nullptr) {
                c.dcCoefficients = c.coefficients + blocks * 64;
            }
            if (frame.progressive) {
                // One 64-bit word per block, only when decoding progressively.
                c.nonZeroMasks = static_cast<uint64_t*>(allocate(blocks * sizeof(uint64_t)));
            }
        }
    }
    if (frame.componentCount == 3) {
        // Two rows when both rows of a chroma row are converted together.
        rowBytes = static_cast<size_t>(width + 16) * 4;
        rowBuffer = static_cast<uint8_t*>(allocate(rowBytes * frame.maxV));
    }
    // Failures are not checked call by call; allocationError, set by allocate, answers for the
    // whole batch.
    return allocationError;
}

int32_t JpegDecoder::decodeAllScans() {
    for (;;) {
        // The first scan's header was already read by readToScan.
        if (const int32_t code = decodeScanToCoefficients(frame); code != jpegOk) {
            return code;
        }
        for (;;) {
            const int marker = readMarker(frame.input);
            if (marker == eoi) {
                // Keeps an earlier true value and otherwise takes input.endSupplied.
                frame.cutShort = frame.cutShort || frame.input.endSupplied;
                return jpegOk;
            }
            if (marker == sos) {
                int payload = 0;
                int32_t code = readLength(frame.input, payload);
                if (code == jpegOk) {
                    code = readScanHeader(payload);
                }
                if (code != jpegOk) {
                    return code;
                }
                // Goes on to decode the new scan.
                break;
            }
            // Tables and restart intervals between scans are read here.
            if (const int32_t code = readSegment(marker); code != jpegOk) {
                return code;
            }
        }
    }
}

int32_t JpegDecoder::begin() {
    if (errorCode != jpegOk) {
        return errorCode;
    }
    // A second call succeeds without doing the work again.
    if (begun) {
        return jpegOk;
    }
    if (const int32_t code = readToScan(); code != jpegOk) {
        return fail(code);
    }
    // Rows cannot be produced while a progressive scan, or a scan that leaves out a component, is
    // being read, so every scan is first decoded into stored coefficients.
    wholeImage = frame.progressive || frame.scan.componentCount != frame.componentCount;
    if (const int32_t code = allocateBuffers(wholeImage); code != jpegOk) {
        return fail(code);
    }
    std::memset(frame.block, 0, sizeof(frame.block));
    if (wholeImage) {
        if (const int32_t code = decodeAllScans(); code != jpegOk) {
            return fail(code);
        }
    } else {
        // One interleaved scan is then decoded an MCU row at a time by decodeRow.
        startScan(frame);
    }
    if (frame.input.readFailed) {
        return fail(jpegReadError);
    }
    begun = true;
    return jpegOk;
}

// Returns 0 with row and length set, 1 once all height rows are out, -1 on error or before begin
// succeeds; row points into buffers that later calls overwrite.
int JpegDecoder::decodeRow(const uint8_t*& row, int& length) {
    if (errorCode != jpegOk || !begun) {
        return -1;
    }
    if (rowsDone >= height) {
        return 1;
    }
    if (lineInMcu == 0) {
        if (wholeImage) {
            // In whole-image mode the MCU row is rebuilt from the stored coefficients; otherwise
            // it is decoded from the scan now.
            reconstructMcuRow(frame, mcuRow);
        } else if (const int32_t code = decodeMcuRow(frame); code != jpegOk) {
            fail(code);
            return -1;
        }
        if (frame.input.readFailed) {
            fail(jpegReadError);
            return -1;
        }
    }
    const JpegComponent* c = frame.components;
    if (frame.componentCount == 1) {
        // Greyscale rows come straight from the plane, one byte per pixel.
        row = c[0].plane + lineInMcu * c[0].planeStride;
        length = width;
    } else {
        // With vertical factor 2 the even line converts itself and the next
        // one, which share their chroma row; the odd line is then ready.
        const int pairLine = lineInMcu % frame.maxV;
        if (pairLine == 0) {
            const int chromaLine = lineInMcu / frame.maxV;
            const uint8_t* luma = c[0].plane + lineInMcu * c[0].planeStride;
            const bool pair = frame.maxV == 2;
            frame.colorRows(luma, pair ? luma + c[0].planeStride : nullptr,
                            c[1].plane + chromaLine * c[1].planeStride,
                            c[2].plane + chromaLine * c[2].planeStride, rowBuffer,
                            pair ? rowBuffer + rowBytes : nullptr, width, frame.maxH - 1);
        }
        row = rowBuffer + pairLine * rowBytes;
        length = width * 4;
    }
    ++rowsDone;
    // 8 * maxV lines make an MCU row, e.g. 16 when luma has vertical factor 2.
    if (++lineInMcu == 8 * frame.maxV) {
        lineInMcu = 0;
        ++mcuRow;
    }
    return 0;
}
