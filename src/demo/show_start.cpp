/*
 * Creates the variant's show and loads it, and lists the files it needs. startShow sets the
 * drawing size on the shared render context and copies the variant's fade and tower settings
 * before initialise loads the data. showDataFiles lists every picture file followed by every shape
 * file from the manifest.
 */
#include "demo/show_start.h"

#include <string>

#include "assets/texture_loader.h"
#include "show/resource_map.h"

bool startShow(DemoState& state, const Variant& variant, int viewWidth, int viewHeight,
               LoadFailure& failure) {
    // Texture filtering is chosen before initialise loads any texture.
    setLinearFilters();
    RenderContext& context = *state.context;
    context.viewWidth = viewWidth;
    context.viewHeight = viewHeight;
    state.show = std::make_unique<Show>();
    state.show->fadeStart = variant.closingFadeStart;
    state.show->fadeRate = variant.closingFadeRate;
    state.show->towerStart = variant.towerLevelsFrom;
    return initialise(*state.show, context, failure);
}

std::vector<std::string> showDataFiles() {
    std::vector<std::string> files(kPictureFiles.begin(), kPictureFiles.end());
    for (const ShapeFileEntry& shapes : kShapeFileManifest) {
        files.emplace_back(shapes.fileName);
    }
    return files;
}
