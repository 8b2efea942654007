#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the contact sheet reads: the show's texture files and shape files.
struct TextureEntry {
    int slot;  // -1: the logo
    const char* colour;
    const char* alpha;  // null when the texture has no alpha picture
};
const std::vector<TextureEntry>& textureEntries();

struct ShapeEntry {
    const char* file;
    int listBase;
};
const std::vector<ShapeEntry>& shapeEntries();

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;    // rows top first
    std::vector<uint8_t> alpha;  // empty, or one byte a pixel
};
bool loadPicture(const std::string& path, Picture& picture);
