#include "contact_sources.h"
#include "assets/jpeg_picture.h"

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
    RgbPicture decoded;
    if (!decodeJpegPicture(path, decoded)) {
        return false;
    }
    picture.width = decoded.width;
    picture.height = decoded.height;
    picture.alpha.clear();
    picture.rgb = std::move(decoded.rgb);
    return true;
}
