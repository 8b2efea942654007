#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Feeds a JPEG decoder from a file, a chunk at a time. One reader per file;
// destroying it closes the file.
struct JpegFileReader {
    FILE* file = nullptr;
    bool endFlag = false;    // a read returned fewer bytes than asked, without a stream error
    bool errorFlag = false;  // the stream reported an error

    JpegFileReader() = default;
    JpegFileReader(const JpegFileReader&) = delete;
    JpegFileReader& operator=(const JpegFileReader&) = delete;
    ~JpegFileReader();

    // Closes any previous file and opens fileName for binary reading.
    bool open(const char* fileName);
    // The same over bytes in memory (kept by the caller while the reader is open).
    bool openMemory(const uint8_t* data, size_t size);
    void close();

    // Reads up to maxBytes. Returns the count, setting endOut when the data ended;
    // 0 with endOut set once ended; -1 with no file or after a stream error.
    int read(uint8_t* buffer, int maxBytes, bool& endOut);
};
