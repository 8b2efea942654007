/*
 * Wraps one stdio stream, opened from a file or from caller-owned memory through fmemopen, for
 * JpegInput to read in chunks. The end and error flags are sticky: after a short read every later
 * call reports the end, and after a stream error every later call returns -1.
 */
#include "assets/jpeg_file_reader.h"

JpegFileReader::~JpegFileReader() {
    close();
}

void JpegFileReader::close() {
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

bool JpegFileReader::open(const char* fileName) {
    // Closing first and clearing both flags lets one reader be reopened on a new source without
    // carrying over a previous end or error.
    close();
    endFlag = false;
    errorFlag = false;
    file = std::fopen(fileName, "rb");
    return file != nullptr;
}

bool JpegFileReader::openMemory(const uint8_t* data, size_t size) {
    close();
    endFlag = false;
    errorFlag = false;
    // fmemopen wants a non-null buffer even for no bytes.
    static uint8_t emptyByte = 0;
    void* bytes = const_cast<uint8_t*>(size == 0 ? &emptyByte : data);
    file = fmemopen(bytes, size, "rb");
    return file != nullptr;
}

int JpegFileReader::read(uint8_t* buffer, int maxBytes, bool& endOut) {
    if (file == nullptr || errorFlag) {
        return -1;
    }
    if (endFlag) {
        endOut = true;
        return 0;
    }
    endOut = false;
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(maxBytes), file);
    // A short count means either end of data or a failure; ferror separates the two, so a
    // truncated file is reported as an end rather than as an error.
    if (got < static_cast<size_t>(maxBytes)) {
        if (std::ferror(file) != 0) {
            errorFlag = true;
            return -1;
        }
        endFlag = true;
        endOut = true;
    }
    return static_cast<int>(got);
}
