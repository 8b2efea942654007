#pragma once

// The fixed-function state the layer keeps, in the groups glPushAttrib saves
// and restores. Defaults are OpenGL's.

#include "gl1/gl1.h"

struct CurrentAttributes {           // GL_CURRENT_BIT
    float colour[4] = {1, 1, 1, 1};  // clamped as given
    float texCoord[2] = {0, 0};
};

struct ColourBufferAttributes {  // GL_COLOR_BUFFER_BIT
    bool blend = false;
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
    bool mask[4] = {true, true, true, true};
    float clear[4] = {0, 0, 0, 0};
    bool alphaTest = false;  // kept, not drawn with
    bool dither = true;      // kept, not drawn with
};

struct DepthBufferAttributes {  // GL_DEPTH_BUFFER_BIT
    bool test = false;
    GLenum func = GL_LESS;
    bool mask = true;
    double clear = 1.0;
};

struct StencilBufferAttributes {  // GL_STENCIL_BUFFER_BIT
    bool test = false;
    GLenum func = GL_ALWAYS;
    GLint ref = 0;
    GLuint valueMask = ~0u;
    GLenum fail = GL_KEEP;
    GLenum depthFail = GL_KEEP;
    GLenum pass = GL_KEEP;
    GLuint writeMask = ~0u;
    GLint clear = 0;
};

struct PolygonAttributes {  // GL_POLYGON_BIT
    bool cullFace = false;
    GLenum cullMode = GL_BACK;
    GLenum frontFace = GL_CCW;
    bool offsetFill = false;  // kept, not drawn with
};

struct LineAttributes {  // GL_LINE_BIT
    float width = 1.0f;
    bool smooth = false;  // kept, not drawn with
};

struct TextureAttributes {  // GL_TEXTURE_BIT
    bool enabled2d = false;
    GLuint bound = 0;
};

struct TransformAttributes {  // GL_TRANSFORM_BIT
    GLenum matrixMode = GL_MODELVIEW;
    bool normalize = false;  // kept, not drawn with
};

struct ViewportAttributes {  // GL_VIEWPORT_BIT
    GLint x = 0;
    GLint y = 0;
    GLsizei width = 0;
    GLsizei height = 0;
};

// Switches the show only turns off; the layer keeps them so that they read
// back and restore as set, and draws as if they were off.
struct LightingAttributes {  // GL_LIGHTING_BIT
    bool lighting = false;
    bool light0 = false;
    bool colourMaterial = false;
};
struct FogAttributes {  // GL_FOG_BIT
    bool enabled = false;
};
struct MultisampleAttributes {  // GL_MULTISAMPLE_BIT
    // A multisampled drawable always multisamples in OpenGL ES; the switch
    // only chooses how wide lines are drawn.
    bool enabled = true;
};

struct LayerState {
    CurrentAttributes current;
    ColourBufferAttributes colour;
    DepthBufferAttributes depth;
    StencilBufferAttributes stencil;
    PolygonAttributes polygon;
    LineAttributes line;
    TextureAttributes texture;
    TransformAttributes transform;
    ViewportAttributes viewport;
    LightingAttributes lighting;
    FogAttributes fog;
    MultisampleAttributes multisample;
};

// The place of a capability's switch in the state; null for one the layer
// does not know.
bool* capabilitySwitch(LayerState& state, GLenum capability);

// Restores from `saved` the groups `mask` names (glPopAttrib).
void restoreAttributes(LayerState& state, const LayerState& saved, GLbitfield mask);
