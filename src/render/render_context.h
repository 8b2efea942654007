#pragma once

#include <GL/gl.h>

#include <array>

#include "render/camera.h"
#include "render/cg_binding.h"
#include "render/element_probe.h"
#include "render/upload_contexts.h"

// The textures loaded so far, by slot. The show loads a few dozen, so a short
// list searched on every bind serves; a slot loaded twice keeps its newest name.
struct TextureTable {
    static constexpr int kCapacity = 64;
    std::array<int, kCapacity> slots{};
    std::array<GLuint, kCapacity> names{};
    int count = 0;
};

// The texture name at a slot; 0 (the default texture) where none was loaded.
GLuint textureName(const TextureTable& table, int slot);
// Records the name at a slot; false, recording nothing, when the table is full.
bool setTextureName(TextureTable& table, int slot, GLuint name);

// The record handed to the show every frame.
struct RenderContext {
    TextureTable textures;

    Camera camera;
    Camera lightCamera;
    double fovOffset = 0.0;
    double nearPlane = 1.5;
    double farPlane = 100.0;
    CgBinding cg;

    // The drawing size in pixels, which the scenes and the lit pass use as
    // the screen size.
    int viewWidth = 1280;
    int viewHeight = 720;

    // Set only by a tool that profiles the scenes; see markElement.
    ElementProbe* probe = nullptr;
    // While the show's data loads: contexts for the loading threads.
    UploadContexts uploads;
};

// Tells the probe, if any, that `element` (a string literal) begins here;
// nullptr ends the element before it.
inline void markElement(const RenderContext& context, const char* element) {
    if (context.probe != nullptr) {
        context.probe->mark(context.probe->user, element);
    }
}

// Binds the texture of a slot to GL_TEXTURE_2D.
void bindTextureSlot(const RenderContext& context, int slot);
