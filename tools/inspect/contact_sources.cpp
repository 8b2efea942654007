/*
 * Loads what the contact sheet shows from a data directory. It reads each texture in
 * kTextureManifest, folding any alpha companion into the picture, then the logo, then each shape
 * file in kShapeFileManifest. Loading stops at the first file that fails, after a message on
 * standard error, and entries already added stay in the vectors. pictureOf looks a loaded texture
 * up by its slot, skipping pictures with no manifest entry, such as the logo.
 */
#include "contact_sources.h"

#include <cstdio>
#include <filesystem>

#include "assets/jpeg_picture.h"

namespace {

// A manifest path ("textures/x.jpg" or "textures//x.jpg") inside `dataDir`.
std::string dataPath(const std::string& dataDir, const char* manifestPath) {
    // Joining and normalising turns "data" and "textures//x.jpg" into "data/textures/x.jpg".
    return (std::filesystem::path(dataDir) / manifestPath).lexically_normal().string();
}

// Only the last path component, used for labels and messages.
std::string fileName(const char* manifestPath) {
    return std::filesystem::path(manifestPath).filename().string();
}

// Decodes with the show's own JPEG decoder.
bool loadPicture(const std::string& path, Picture& picture) {
    RgbPicture decoded;
    if (!decodeJpegPicture(path, decoded)) {
        std::fprintf(stderr, "quillastra-inspect: cannot decode %s\n", path.c_str());
        return false;
    }
    picture.width = decoded.width;
    picture.height = decoded.height;
    // Clearing drops any alpha a reused Picture still held.
    picture.alpha.clear();
    picture.rgb = std::move(decoded.rgb);
    return true;
}

// The alpha companion's green bytes, as the loaders take them.
bool loadAlpha(const std::string& dataDir, const char* alphaFile, ContactPicture& cut) {
    Picture alpha;
    if (!loadPicture(dataPath(dataDir, alphaFile), alpha)) {
        return false;
    }
    // The sizes must match before alpha.rgb is indexed by the colour picture's pixel count.
    if (alpha.width != cut.picture.width || alpha.height != cut.picture.height) {
        std::fprintf(stderr, "quillastra-inspect: %s and %s differ in size\n",
                     cut.colourName.c_str(), cut.alphaName.c_str());
        return false;
    }
    cut.picture.alpha.resize(size_t(alpha.width) * alpha.height);
    for (size_t i = 0; i < cut.picture.alpha.size(); ++i) {
        // Green is the middle byte of each RGB triple: pixel 2 reads byte 7.
        cut.picture.alpha[i] = alpha.rgb[3 * i + 1];
    }
    return true;
}

bool loadPictures(const std::string& dataDir, std::vector<ContactPicture>& pictures) {
    for (const TextureManifestEntry& entry : kTextureManifest) {
        // The entry is added and named before loading, because loadAlpha's size message uses
        // colourName and alphaName.
        ContactPicture& p = pictures.emplace_back();
        p.entry = &entry;
        p.colourName = fileName(entry.colourFile);
        if (!loadPicture(dataPath(dataDir, entry.colourFile), p.picture)) {
            return false;
        }
        if (entry.alphaFile != nullptr) {
            p.alphaName = fileName(entry.alphaFile);
            if (!loadAlpha(dataDir, entry.alphaFile, p)) {
                return false;
            }
        }
    }
    // The logo comes last and gets no manifest entry.
    ContactPicture& logo = pictures.emplace_back();
    logo.colourName = fileName(kLogoFile);
    return loadPicture(dataPath(dataDir, kLogoFile), logo.picture);
}

bool loadShapeFiles(const std::string& dataDir, std::vector<ContactShapeFile>& files) {
    for (const ShapeFileEntry& entry : kShapeFileManifest) {
        ContactShapeFile& file = files.emplace_back();
        file.name = fileName(entry.fileName);
        file.listBase = entry.listBase;
        const std::string path = dataPath(dataDir, entry.fileName);
        std::string reason;
        if (!readShapeFile(path, file.contents, reason)) {
            std::fprintf(stderr, "quillastra-inspect: cannot read %s: %s\n", path.c_str(),
                         reason.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

bool loadContactSources(const std::string& dataDir, ContactSources& sources) {
    // If the pictures fail, the shape files are not read.
    return loadPictures(dataDir, sources.pictures) && loadShapeFiles(dataDir, sources.shapeFiles);
}

const ContactPicture* pictureOf(const ContactSources& sources, TextureSlot slot) {
    // Returns the first picture with that slot, or nullptr when none has it.
    for (const ContactPicture& p : sources.pictures) {
        if (p.entry != nullptr && p.entry->slot == slot) {
            return &p;
        }
    }
    return nullptr;
}
