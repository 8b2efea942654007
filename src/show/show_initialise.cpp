#include <GL/gl.h>

#include <array>

#include "assets/logo_outlines.h"
#include "assets/outline_shapes.h"
#include "assets/texture_batch.h"
#include "assets/texture_loader.h"
#include "show/resource_map.h"
#include "show/show.h"
#include "show/show_clock.h"

namespace {

void clampToEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Every shape file is read and checked before any list is built, so a broken
// file stops the show before a half-built list can be drawn.
bool buildOutlineShapes(LoadFailure& failure) {
    std::array<ShapeFile, kShapeFileManifest.size()> files;
    for (size_t i = 0; i < kShapeFileManifest.size(); ++i) {
        if (!readShapeFile(kShapeFileManifest[i].fileName, files[i])) {
            failure.text = kShapeFileManifest[i].fileName;
            failure.caption = "Shape";
            return false;
        }
    }
    for (size_t i = 0; i < kShapeFileManifest.size(); ++i) {
        buildShapeLists(files[i], kShapeFileManifest[i].listBase, 1.0);
    }
    buildPieceLists(files[static_cast<int>(kPieceShapeFile)], kPieceListBase, 1.0);
    return true;
}

}  // namespace

bool initialise(Show& show, RenderContext& context, LoadFailure& failure) {
    // The pictures decode and upload on worker threads while the shapes and
    // the logo are made here; failures are still told in the order of the
    // steps, and of the texture list.
    createBlankTexture(context, slotNumber(TextureSlot::blankA), 128);
    createBlankTexture(context, slotNumber(TextureSlot::blankB), 128);
    clampToEdge();
    std::array<TextureJob, kTextureManifest.size()> jobs;
    for (size_t i = 0; i < kTextureManifest.size(); ++i) {
        const TextureManifestEntry& entry = kTextureManifest[i];
        jobs[i] = {entry.colourFile, entry.alphaFile, slotNumber(entry.slot)};
    }
    TextureBatch textures;
    beginTextureBatch(textures, context, jobs.data(), static_cast<int>(jobs.size()));

    if (!buildOutlineShapes(failure)) {
        abandonTextureBatch(textures);
        return false;
    }
    // The logo's line drawing becomes the contour paths, traced at its real size.
    std::vector<uint8_t> logo;
    int logoWidth = 0;
    int logoHeight = 0;
    if (!loadJpegPixels(kLogoFile, logo, logoWidth, logoHeight, failure)) {
        abandonTextureBatch(textures);
        return false;
    }
    extractLogoOutlines(logo.data(), logoWidth, logoHeight, show.paths.contourPaths);
    // The paths need no OpenGL: made here while the pictures load. They draw
    // from a generator of their own, started as the show's is, so the show's
    // clock stays as a rewind leaves it.
    RandomGenerator pathRandom;
    generateShowPaths(show.paths, pathRandom);

    if (!finishTextureBatch(textures, failure)) {
        return false;
    }
    // Each texture's own state, set with it bound; the last one stays bound.
    for (const TextureManifestEntry& entry : kTextureManifest) {
        if (entry.after == AfterLoad::nothing) {
            continue;
        }
        bindTextureSlot(context, slotNumber(entry.slot));
        if (entry.after == AfterLoad::clampToEdge) {
            clampToEdge();
        } else if (entry.after == AfterLoad::nearest) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        }
    }
    bindTextureSlot(context, slotNumber(kTextureManifest.back().slot));
    rewindShowClock(show.clock);
    return true;
}