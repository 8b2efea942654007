#pragma once

#include "render/camera.h"
#include "render/render_context.h"

// Draws the scene; `user` is what the caller of the pass handed it.
using SceneCallback = void (*)(void* user, RenderContext& context);

// The pass every frame is drawn in: the frame cleared, camera projection and
// view, the light's projective texture matrix, the shader-runtime
// parameters, then the scene callback (given `user`) with back faces culled,
// depth test on, texturing and blending off. The caller has made the window's
// context current and set the clear colour. viewWidth and viewHeight are the
// drawing size in pixels.
void drawLitPass(RenderContext& context, int viewWidth, int viewHeight, SceneCallback callback,
                 void* user, const Camera& viewer, const Camera& light);

// The aspect ratio the pass gives gluPerspective.
double litPassAspect(int viewWidth, int viewHeight);
