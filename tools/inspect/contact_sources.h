#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/outline_shapes.h"
#include "show/resource_map.h"

// What the contact sheet reads: every picture of the show's manifest (a
// cut-out with its alpha companion) and the logo, and every shape file.

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;    // rows top first
    std::vector<uint8_t> alpha;  // empty, or one byte a pixel
};

struct ContactPicture {
    const TextureManifestEntry* entry = nullptr;  // nullptr: the logo
    std::string colourName;                       // file names, as the labels give them
    std::string alphaName;                        // empty without alpha
    Picture picture;
};

struct ContactShapeFile {
    std::string name;
    unsigned listBase = 0;
    ShapeFile contents;
};

struct ContactSources {
    std::vector<ContactPicture> pictures;  // in the manifest's order, the logo last
    std::vector<ContactShapeFile> shapeFiles;
};

// Reads everything from the data directory `dataDir` with the show's own
// decoder and shape reader; false, after saying which file failed and why.
bool loadContactSources(const std::string& dataDir, ContactSources& sources);

// The picture of a texture slot, or nullptr when the manifest has none.
const ContactPicture* pictureOf(const ContactSources& sources, TextureSlot slot);
