#include "demo/demo_start.h"

bool startShow(DemoState& state, const Variant& variant, int viewWidth, int viewHeight,
               LoadFailure& failure) {
    setLinearFilters();
    RenderContext& context = *state.context;
    context.viewWidth = viewWidth;
    context.viewHeight = viewHeight;
    state.show = std::make_unique<Show>();
    state.show->fadeStart = variant.closingFadeStart;
    state.show->fadeRate = variant.closingFadeRate;
    state.show->towerStart = variant.towerLevelsFrom;
    return state.show->initialise(context, failure);
}
