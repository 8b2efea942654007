#pragma once

#include <GL/gl.h>

#include <array>

#include "render/camera.h"
#include "render/cg_binding.h"

inline constexpr int kTextureSlots = 400000;
// Slots from here on name a table entry directly; lower ones are relative to
// the current texture bank.
inline constexpr int kDirectTextureSlots = 85000;

// The application-wide record handed to the show every frame. It is large
// (the texture table), so it lives as one process-wide instance or on the heap.
struct RenderContext {
    std::array<GLuint, kTextureSlots> textureNames{};
    int textureBank = 0;

    Camera camera;
    Camera lightCamera;
    double fovOffset = 0.0;
    double nearPlane = 1.5;
    double farPlane = 100.0;
    double aspectFactor = 1.0;
    CgBinding cg;

    // The drawing size in pixels, which the scenes and the lit pass use as
    // the screen size.
    int viewWidth = 1280;
    int viewHeight = 720;
};

// Binds the texture of a slot to GL_TEXTURE_2D.
void bindTextureSlot(const RenderContext& context, int slot);
