/*
 * Tests JpegFileReader's read contract: it returns -1 until a file is opened. It then returns full
 * chunks, then a short count with end set, then 0 with end still set. Reopening a file resets the
 * flags, a missing path fails to open, and a directory opens but every read fails with errorFlag
 * staying set.
 */
#include <gtest/gtest.h>

#include "assets/jpeg_file_reader.h"
#include "support/jpeg_support.h"

namespace {

using namespace jpeg_test;

TEST(JpegFileReader, ReadsChunksThenReportsTheEnd) {
    const std::string path = tempPath("reader.bin");
    writeFile(path, Bytes(5000, 7));
    JpegFileReader reader;
    uint8_t buffer[4096];
    bool end = false;
    EXPECT_EQ(reader.read(buffer, 4096, end), -1);  // nothing open
    ASSERT_TRUE(reader.open(path.c_str()));
    EXPECT_EQ(reader.read(buffer, 4096, end), 4096);
    EXPECT_FALSE(end);
    // 5000 bytes less the first 4096 leaves 904, and this short read is the one that raises end.
    EXPECT_EQ(reader.read(buffer, 4096, end), 904);
    EXPECT_TRUE(end);
    end = false;
    // Once at the end, a further read returns 0 and sets end again even after the caller cleared
    // it.
    EXPECT_EQ(reader.read(buffer, 4096, end), 0);
    EXPECT_TRUE(end);
    // Reopening clears the flags.
    ASSERT_TRUE(reader.open(path.c_str()));
    EXPECT_EQ(reader.read(buffer, 100, end), 100);
    EXPECT_FALSE(end);
    EXPECT_FALSE(reader.open((path + ".missing").c_str()));
    std::remove(path.c_str());
}

TEST(JpegFileReader, StreamErrorSticks) {
    JpegFileReader reader;
    // Opening a directory for reading succeeds, but reading from it fails.
    ASSERT_TRUE(reader.open(::testing::TempDir().c_str()));  // a directory: reads fail
    uint8_t buffer[16];
    bool end = false;
    EXPECT_EQ(reader.read(buffer, 16, end), -1);
    EXPECT_TRUE(reader.errorFlag);
    // The error stays set, so later reads keep returning -1 rather than retrying.
    EXPECT_EQ(reader.read(buffer, 16, end), -1);
}

}  // namespace
