// The "textures" bake step: paints every picture the show loads and writes
// it as OUTDIR/textures/<name>.jpg.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "jpeg_writer.h"
#include "painters.h"
#include "show/resource_map.h"
#include "steps.h"

namespace {

// One output image: its file name under OUTDIR/textures, its pixel size, three bytes per pixel,
// and the settings passed to encodeJpeg.
struct TextureFile {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;  // RGB (or Y, Cb, Cr when settings say so), rows top first
    JpegSettings settings;
};

// A manifest path ("textures/x.jpg" or "textures//x.jpg") as the file name
// the baker writes under OUTDIR/textures.
std::string baseName(const char* path) {
    return std::filesystem::path(path).filename().string();
}

// Quality 92 is the same as the JpegSettings default. It is set explicitly so that a caller's
// value, such as 100, replaces it.
TextureFile fromCanvas(const std::string& name, const Canvas& canvas, int quality = 92) {
    TextureFile file{.name = name,
                     .width = canvas.width,
                     .height = canvas.height,
                     .bytes = canvasBytes(canvas),
                     .settings = {}};
    file.settings.quality = quality;
    return file;
}

// The painting behind each slot the show loads. A slot added to the manifest
// without a painting here does not build (every case is listed).
Canvas paintPlain(TextureSlot slot) {
    // Only slots painted as plain pictures return a painting. The cut-out slots, the negative and
    // the empty slots reach the break and yield an empty Canvas.
    switch (slot) {
        case TextureSlot::blob:
            return paintBlob();
        case TextureSlot::gradient:
            return paintGradient();
        case TextureSlot::paper:
            return paintPaper();
        case TextureSlot::titleCard:
            return paintTitleCard();
        case TextureSlot::man:
            return paintMan();
        case TextureSlot::butterfly:
            return paintButterfly();
        case TextureSlot::leaf:
            return paintLeaf();
        case TextureSlot::pixelCard:
            return paintPixelCard();
        case TextureSlot::pattern:
            return paintPattern();
        case TextureSlot::pattern4:
            return paintPattern4();
        case TextureSlot::pattern5:
            return paintPattern5();
        case TextureSlot::pattern6:
            return paintPattern6();
        case TextureSlot::pattern3:
            return paintPattern3();
        case TextureSlot::walker:
            return paintWalkerSheet();
        case TextureSlot::floorAtlas:
            return paintFloorAtlas();
        case TextureSlot::patternNegative:
        case TextureSlot::archedCard:
        case TextureSlot::birdCard:
        case TextureSlot::airship:
        case TextureSlot::scissorBladeLeft:
        case TextureSlot::scissorBladeRight:
        case TextureSlot::none:
        case TextureSlot::blankA:
        case TextureSlot::blankB:
            break;
    }
    return {};
}

CutOut paintCutOut(TextureSlot slot) {
    switch (slot) {
        case TextureSlot::archedCard:
            return paintArchedCard();
        case TextureSlot::birdCard:
            return paintBirdCard();
        case TextureSlot::airship:
            return paintAirship();
        case TextureSlot::scissorBladeLeft:
            return paintScissorBlade();
        // The right blade is the left blade mirrored, colour and alpha alike, so the two are exact
        // reflections of one painting.
        case TextureSlot::scissorBladeRight: {
            const CutOut blade = paintScissorBlade();
            return CutOut{mirrored(blade.colour), mirrored(blade.alpha)};
        }
        default:
            // Any slot that is not a cut-out gives an empty CutOut.
            return {};
    }
}

// Chooses how a manifest entry is painted. An entry with an alpha file becomes two files, colour
// then alpha, from one cut-out painting. The negative slot reuses the pattern painting. Entries
// drawn with nearest filtering are encoded at quality 100, and all others at 92.
void addEntry(std::vector<TextureFile>& files, const TextureManifestEntry& entry) {
    const std::string colourName = baseName(entry.colourFile);
    if (entry.alphaFile != nullptr) {
        const CutOut picture = paintCutOut(entry.slot);
        files.push_back(fromCanvas(colourName, picture.colour));
        files.push_back(fromCanvas(baseName(entry.alphaFile), picture.alpha));
    } else if (entry.slot == TextureSlot::patternNegative) {
        // The pattern's negative, byte for byte.
        TextureFile negative = fromCanvas(colourName, paintPattern());
        // negativeBytes works on the RGB bytes taken from the pattern canvas, the same bytes the
        // plain pattern would be encoded from.
        negative.bytes = negativeBytes(negative.bytes);
        files.push_back(std::move(negative));
    } else if (entry.after == AfterLoad::nearest) {
        // Drawn with nearest filtering over a large area: every pixel must stay crisp.
        files.push_back(fromCanvas(colourName, paintPlain(entry.slot), 100));
    } else {
        files.push_back(fromCanvas(colourName, paintPlain(entry.slot)));
    }
}

// Every picture of the show's manifest, and the logo.
std::vector<TextureFile> paintAll() {
    std::vector<TextureFile> files;
    // Files keep the manifest's order, and the logo is appended after all of them.
    for (const TextureManifestEntry& entry : kTextureManifest) {
        addEntry(files, entry);
    }

    TextureFile logo{
        .name = baseName(kLogoFile), .width = 0, .height = 0, .bytes = {}, .settings = {}};
    // paintLogoYcc is given the width and height fields to fill in, and returns bytes that are
    // already Y, Cb, Cr.
    logo.bytes = paintLogoYcc(logo.width, logo.height);
    // An empty logo makes paintAll return an empty list. bakeTextures treats that as failure, so
    // no texture is written at all.
    if (logo.bytes.empty()) {
        return {};
    }
    // Lossless in practice: the line colour must survive exactly.
    logo.settings.quality = 100;
    // With yccInput set, the encoder stores these bytes without colour conversion.
    logo.settings.yccInput = true;
    files.push_back(std::move(logo));
    return files;
}

// close runs even after a short write, and either failure returns false. Only a failed open prints
// a message here.
bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "quillastra-bake: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// Creates the textures folder, paints every picture first, then encodes and writes each file in
// list order. The first encode or write failure ends the step.
bool bakeTextures(const std::string& outDir) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "textures";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "quillastra-bake: cannot create %s\n", dir.c_str());
        return false;
    }
    const std::vector<TextureFile> files = paintAll();
    if (files.empty()) {
        return false;
    }
    for (const TextureFile& file : files) {
        std::vector<uint8_t> jpeg;
        // Thanks to the short-circuit ||, writeFile is reached only when encoding succeeded.
        if (!encodeJpeg(file.bytes.data(), file.width, file.height, file.settings, jpeg) ||
            !writeFile(dir / file.name, jpeg)) {
            std::fprintf(stderr, "quillastra-bake: could not write %s\n", file.name.c_str());
            return false;
        }
    }
    return true;
}

// A static object that pairs the step name "textures" with its function.
const BakeRegistration registration{{"textures", bakeTextures}};

}  // namespace
