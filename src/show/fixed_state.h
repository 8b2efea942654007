#pragma once

#include "render/render_context.h"

// Switches the shader runtime's profiles off so the fixed-function pipeline draws.
void cgProfilesOff(RenderContext& context);
// Blending, lighting, colour material, light 0, texturing and fog off; white.
void resetDrawState();
// The show's projection (square aspect) with an identity model-view.
void applyShowProjection(const RenderContext& context);
