/*
 * Maps capabilities to their switches in LayerState and puts back the attribute groups glPopAttrib
 * names. capabilitySwitch hands out a pointer into the given state, so one lookup serves both
 * reading and setting a switch. restoreAttributes copies each group named in the mask whole from
 * the saved state. The enable group then copies the same fifteen switches capabilitySwitch knows.
 */
#include "gl1/layer_state.h"

// The returned pointer lives as long as the state passed in.
bool* capabilitySwitch(LayerState& s, GLenum capability) {
    switch (capability) {
        case GL_BLEND:
            return &s.colour.blend;
        case GL_ALPHA_TEST:
            return &s.colour.alphaTest;
        case GL_DITHER:
            return &s.colour.dither;
        case GL_DEPTH_TEST:
            return &s.depth.test;
        case GL_STENCIL_TEST:
            return &s.stencil.test;
        case GL_CULL_FACE:
            return &s.polygon.cullFace;
        case GL_POLYGON_OFFSET_FILL:
            return &s.polygon.offsetFill;
        case GL_LINE_SMOOTH:
            return &s.line.smooth;
        case GL_TEXTURE_2D:
            return &s.texture.enabled2d;
        case GL_NORMALIZE:
            return &s.transform.normalize;
        case GL_LIGHTING:
            return &s.lighting.lighting;
        case GL_LIGHT0:
            return &s.lighting.light0;
        case GL_COLOR_MATERIAL:
            return &s.lighting.colourMaterial;
        case GL_FOG:
            return &s.fog.enabled;
        case GL_MULTISAMPLE:
            return &s.multisample.enabled;
        // A null result lets the caller tell an unknown capability from a switch that is off.
        default:
            return nullptr;
    }
}

// Each bit is independent, so GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT restores both groups and
// nothing else. The enable block reads from the same saved state, so its order relative to the
// groups does not change the result.
void restoreAttributes(LayerState& s, const LayerState& saved, GLbitfield mask) {
    // Restores the current colour and texture coordinate together.
    if (mask & GL_CURRENT_BIT) {
        s.current = saved.current;
    }
    if (mask & GL_COLOR_BUFFER_BIT) {
        s.colour = saved.colour;
    }
    if (mask & GL_DEPTH_BUFFER_BIT) {
        s.depth = saved.depth;
    }
    if (mask & GL_STENCIL_BUFFER_BIT) {
        s.stencil = saved.stencil;
    }
    if (mask & GL_POLYGON_BIT) {
        s.polygon = saved.polygon;
    }
    if (mask & GL_LINE_BIT) {
        s.line = saved.line;
    }
    if (mask & GL_TEXTURE_BIT) {
        s.texture = saved.texture;
    }
    if (mask & GL_TRANSFORM_BIT) {
        s.transform = saved.transform;
    }
    // The viewport comes back whole: x, y, width and height.
    if (mask & GL_VIEWPORT_BIT) {
        s.viewport = saved.viewport;
    }
    if (mask & GL_LIGHTING_BIT) {
        s.lighting = saved.lighting;
    }
    if (mask & GL_FOG_BIT) {
        s.fog = saved.fog;
    }
    if (mask & GL_MULTISAMPLE_BIT) {
        s.multisample = saved.multisample;
    }
    // The enable group holds every switch, whichever group it belongs to.
    if (mask & GL_ENABLE_BIT) {
        // These fifteen lines match the cases of capabilitySwitch. A switch added there must be
        // added here too, or GL_ENABLE_BIT will not restore it.
        s.colour.blend = saved.colour.blend;
        s.colour.alphaTest = saved.colour.alphaTest;
        s.colour.dither = saved.colour.dither;
        s.depth.test = saved.depth.test;
        s.stencil.test = saved.stencil.test;
        s.polygon.cullFace = saved.polygon.cullFace;
        s.polygon.offsetFill = saved.polygon.offsetFill;
        s.line.smooth = saved.line.smooth;
        s.texture.enabled2d = saved.texture.enabled2d;
        s.transform.normalize = saved.transform.normalize;
        s.lighting.lighting = saved.lighting.lighting;
        s.lighting.light0 = saved.lighting.light0;
        s.lighting.colourMaterial = saved.lighting.colourMaterial;
        s.fog.enabled = saved.fog.enabled;
        s.multisample.enabled = saved.multisample.enabled;
    }
}
