#include "contact_sources.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>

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
    int w = 0, h = 0, n = 0;
    uint8_t* pixels = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (pixels == nullptr) {
        return false;
    }
    picture.width = w;
    picture.height = h;
    picture.rgb.assign(pixels, pixels + size_t(w) * h * 3);
    picture.alpha.clear();
    stbi_image_free(pixels);
    return true;
}

namespace {

bool readAll(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    std::fclose(f);
    return true;
}

}  // namespace

bool loadShapes(const std::string& path, ShapeFileContents& contents) {
    std::vector<uint8_t> bytes;
    if (!readAll(path, bytes)) {
        return false;
    }
    size_t at = 0;
    auto take = [&](void* out, size_t n) {
        if (at + n > bytes.size()) {
            return false;
        }
        std::memcpy(out, &bytes[at], n);
        at += n;
        return true;
    };
    int32_t header[3];
    if (!take(header, sizeof header) || header[2] < 0) {
        return false;
    }
    for (int32_t s = 0; s < header[2]; ++s) {
        int32_t polygons = 0;
        if (!take(&polygons, 4) || polygons < 0) {
            return false;
        }
        std::vector<std::vector<int16_t>> shape;
        for (int32_t p = 0; p < polygons; ++p) {
            int32_t points = 0;
            double depth = 0.0;
            if (!take(&points, 4) || points < 0 || !take(&depth, 8) ||
                at + size_t(points) * 4 > bytes.size()) {
                return false;
            }
            std::vector<int16_t> coordinates(size_t(points) * 2);
            take(coordinates.data(), coordinates.size() * 2);
            shape.push_back(std::move(coordinates));
        }
        contents.shapes.push_back(std::move(shape));
    }
    return true;
}
