#include <GL/gl.h>

#include <array>

#include "assets/logo_outlines.h"
#include "assets/outline_shapes.h"
#include "show/show.h"

namespace {

struct ShapeSource {
    const char* fileName;
    GLuint listBase;
};

// The shape files and the display lists they fill (the bases overlap by design).
constexpr std::array<ShapeSource, 4> kShapeFiles = {{
    {"textures//f.txt", 0},
    {"textures//f2.txt", 9},
    {"textures//f3.txt", 99},
    {"textures//f4.txt", 199},
}};
constexpr GLuint kPieceListBase = 1000;  // one list per polygon of f3.txt

enum class After { nothing, clampToEdge, nearest };

struct TextureEntry {
    int slot;
    const char* colourFile;
    const char* alphaFile;
    After after;
};

// Every picture the show draws, in loading order.
constexpr std::array<TextureEntry, 21> kTextures = {{
    {10, "textures/blob41b.jpg", nullptr, After::clampToEdge},
    {11, "textures/gradient13.jpg", nullptr, After::nothing},
    {12, "textures/paper.jpg", nullptr, After::nothing},
    {13, "textures/silent.jpg", nullptr, After::nothing},
    {300, "textures/vornak.jpg", "textures/vornaka.jpg", After::nothing},
    {400, "textures/bl.jpg", "textures/bla.jpg", After::nothing},
    {500, "textures/theman.jpg", nullptr, After::nothing},
    {21, "textures/butterfly.jpg", nullptr, After::nothing},
    {22, "textures/leaf.jpg", nullptr, After::nothing},
    {23, "textures/butt.jpg", nullptr, After::nearest},
    {24, "textures/pattern.jpg", nullptr, After::nothing},
    {224, "textures/patternr.jpg", nullptr, After::nothing},
    {25, "textures/pattern4.jpg", nullptr, After::nothing},
    {30, "textures/pattern5.jpg", nullptr, After::nothing},
    {31, "textures/pattern6.jpg", nullptr, After::nothing},
    {32, "textures/pattern3.jpg", nullptr, After::nothing},
    {50, "textures/walker.jpg", nullptr, After::nothing},
    {51, "textures/floor.jpg", nullptr, After::nothing},
    {60, "textures/zep1.jpg", "textures/zepa.jpg", After::nothing},
    {100, "textures/psalidi1.jpg", "textures/psalidi1a.jpg", After::nothing},
    {101, "textures/psalidi2.jpg", "textures/psalidi2a.jpg", After::nothing},
}};

void clampToEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Every shape file is read and checked before any list is built, so a broken
// file stops the show before a half-built list can be drawn.
bool buildOutlineShapes(LoadFailure& failure) {
    std::array<ShapeFile, kShapeFiles.size()> files;
    for (size_t i = 0; i < kShapeFiles.size(); ++i) {
        if (!readShapeFile(kShapeFiles[i].fileName, files[i])) {
            failure.text = kShapeFiles[i].fileName;
            failure.caption = "Shape";
            return false;
        }
    }
    for (size_t i = 0; i < kShapeFiles.size(); ++i) {
        buildShapeLists(files[i], kShapeFiles[i].listBase, 1.0);
    }
    buildPieceLists(files[2], kPieceListBase, 1.0);
    return true;
}

}  // namespace

bool Show::initialise(RenderContext& context, LoadFailure& failure) {
    if (!buildOutlineShapes(failure)) {
        return false;
    }

    // The logo's line drawing becomes the contour paths, traced at its real size.
    std::vector<uint8_t> logo;
    int logoWidth = 0;
    int logoHeight = 0;
    if (!loadJpegPixels("textures//trnr.jpg", logo, logoWidth, logoHeight, failure)) {
        return false;
    }
    extractLogoOutlines(logo.data(), logoWidth, logoHeight, paths.contourPaths);

    createBlankTexture(context, 2, 128);
    createBlankTexture(context, 3, 128);
    clampToEdge();
    for (const TextureEntry& entry : kTextures) {
        const bool loaded = entry.alphaFile == nullptr
                                ? loadTexture(context, entry.colourFile, entry.slot, failure)
                                : loadTextureWithAlpha(context, entry.colourFile, entry.alphaFile,
                                                       entry.slot, failure);
        if (!loaded) {
            return false;
        }
        if (entry.after == After::clampToEdge) {
            clampToEdge();
        } else if (entry.after == After::nearest) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        }
    }

    generateShowPaths(paths, random);
    showTime = -3.0;
    stepPhase = -0.3;
    return true;
}
