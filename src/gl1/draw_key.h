#pragma once

// What the layer hands its OpenGL ES 3 back end: vertices already in clip
// space and the state a batch of them is drawn with. Plain types only, so
// the back end's file can include the ES headers without the layer's GL 1.x
// ones.

#include <cstdint>

struct LayerVertex {
    float position[4];  // clip space
    float colour[4];    // clamped to [0, 1]
    float texCoord[2];
};

// Everything that changes how a triangle is drawn. Switches that are off
// carry their defaults, so that state that cannot show does not split a batch.
struct DrawKey {
    bool blend = false;
    unsigned blendSource = 1;       // GL_ONE
    unsigned blendDestination = 0;  // GL_ZERO
    bool colourMask[4] = {true, true, true, true};
    bool depthTest = false;
    unsigned depthFunc = 0x0201;  // GL_LESS
    bool depthMask = true;
    bool stencilTest = false;
    unsigned stencilFunc = 0x0207;  // GL_ALWAYS
    int stencilRef = 0;
    unsigned stencilValueMask = ~0u;
    unsigned stencilFail = 0x1E00;  // GL_KEEP
    unsigned stencilDepthFail = 0x1E00;
    unsigned stencilPass = 0x1E00;
    unsigned stencilWriteMask = ~0u;
    bool cullFace = false;
    unsigned cullMode = 0x0405;   // GL_BACK
    unsigned frontFace = 0x0901;  // GL_CCW
    unsigned texture = 0;         // 0: untextured
    int viewport[4] = {0, 0, 0, 0};

    bool operator==(const DrawKey&) const = default;
};

// A glClear: which buffers, their clear values and the masks that apply.
struct ClearRequest {
    bool colour = false;
    bool depth = false;
    bool stencil = false;
    float colourValue[4] = {0, 0, 0, 0};
    float depthValue = 1.0f;
    int stencilValue = 0;
    bool colourMask[4] = {true, true, true, true};
    bool depthMask = true;
    unsigned stencilWriteMask = ~0u;
};
