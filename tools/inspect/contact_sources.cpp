#include "contact_sources.h"

#include "assets/jpeg_decoder.h"
#include "assets/jpeg_file_reader.h"

const std::vector<TextureEntry>& textureEntries() {
    static const std::vector<TextureEntry> entries = {
        {10, "blob41b.jpg", nullptr},
        {11, "gradient13.jpg", nullptr},
        {12, "paper.jpg", nullptr},
        {13, "silent.jpg", nullptr},
        {300, "vornak.jpg", "vornaka.jpg"},
        {400, "bl.jpg", "bla.jpg"},
        {500, "theman.jpg", nullptr},
        {21, "butterfly.jpg", nullptr},
        {22, "leaf.jpg", nullptr},
        {23, "butt.jpg", nullptr},
        {24, "pattern.jpg", nullptr},
        {224, "patternr.jpg", nullptr},
        {25, "pattern4.jpg", nullptr},
        {30, "pattern5.jpg", nullptr},
        {31, "pattern6.jpg", nullptr},
        {32, "pattern3.jpg", nullptr},
        {50, "walker.jpg", nullptr},
        {51, "floor.jpg", nullptr},
        {60, "zep1.jpg", "zepa.jpg"},
        {100, "psalidi1.jpg", "psalidi1a.jpg"},
        {101, "psalidi2.jpg", "psalidi2a.jpg"},
        {-1, "trnr.jpg", nullptr},
    };
    return entries;
}

const std::vector<ShapeEntry>& shapeEntries() {
    static const std::vector<ShapeEntry> entries = {
        {"f.txt", 0}, {"f2.txt", 9}, {"f3.txt", 99}, {"f4.txt", 199}};
    return entries;
}

bool loadPicture(const std::string& path, Picture& picture) {
    JpegFileReader reader;
    if (!reader.open(path.c_str())) {
        return false;
    }
    JpegDecoder decoder(reader, true);
    if (decoder.errorCode != 0 || decoder.begin() != 0) {
        return false;
    }
    picture.width = decoder.width;
    picture.height = decoder.height;
    picture.alpha.clear();
    const int step = decoder.componentCount == 3 ? 4 : 1;
    picture.rgb.assign(size_t(decoder.width) * decoder.height * 3, 0);
    for (int y = 0; y < decoder.height; ++y) {
        const uint8_t* row = nullptr;
        int length = 0;
        if (decoder.decodeRow(row, length) != 0 || length != decoder.width * step) {
            return false;
        }
        for (int x = 0; x < decoder.width; ++x) {
            uint8_t* out = &picture.rgb[(size_t(y) * decoder.width + x) * 3];
            for (int c = 0; c < 3; ++c) {
                out[c] = row[x * step + (step == 4 ? c : 0)];
            }
        }
    }
    return decoder.errorCode == 0;
}
