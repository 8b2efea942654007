// Entry points: switches, blending, depth, stencil, culling, masks, clearing
// and the attribute stack.
#include "gl1/gl1.h"
#include "gl1/layer.h"

namespace {

// The current layer, with an error for a value outside `valid` (when given).
GlLayer* layerFor(bool valid = true) {
    GlLayer* layer = currentGlLayer();
    // With no current layer this returns null without recording anything. With a layer and an
    // invalid value it records GL_INVALID_ENUM and also returns null, so callers skip their state
    // change.
    if (layer != nullptr && !valid) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return nullptr;
    }
    return layer;
}

bool isCompareFunc(GLenum f) {
    // This relies on the eight compare functions being one contiguous range of enum values from
    // GL_NEVER to GL_ALWAYS.
    return f >= GL_NEVER && f <= GL_ALWAYS;
}

bool isStencilOp(GLenum op) {
    return op == GL_KEEP || op == GL_ZERO || op == GL_REPLACE || op == GL_INCR || op == GL_DECR ||
           op == GL_INVERT;
}

void setCapability(GLenum capability, bool on) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    // capabilitySwitch returns the address of the capability's flag inside the layer state, or
    // null when the capability is not handled.
    bool* flag = capabilitySwitch(layer->state, capability);
    // An unsupported capability records GL_INVALID_ENUM and leaves every flag as it was.
    if (flag == nullptr) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return;
    }
    *flag = on;
}

}  // namespace

void qlEnable(GLenum capability) {
    setCapability(capability, true);
}

void qlDisable(GLenum capability) {
    setCapability(capability, false);
}

GLboolean qlIsEnabled(GLenum capability) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return GL_FALSE;
    }
    // An unknown capability reports GL_FALSE and also records an error, so callers cannot tell it
    // apart from a disabled switch without checking qlGetError.
    const bool* flag = capabilitySwitch(layer->state, capability);
    if (flag == nullptr) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return GL_FALSE;
    }
    return *flag ? GL_TRUE : GL_FALSE;
}

void qlBlendFunc(GLenum source, GLenum destination) {
    // Neither blend factor is validated; any enum is stored.
    if (GlLayer* layer = layerFor()) {
        layer->state.colour.blendSource = source;
        layer->state.colour.blendDestination = destination;
    }
}

void qlDepthFunc(GLenum func) {
    if (GlLayer* layer = layerFor(isCompareFunc(func))) {
        layer->state.depth.func = func;
    }
}

void qlDepthMask(GLboolean flag) {
    if (GlLayer* layer = layerFor()) {
        // Any nonzero GLboolean counts as true.
        layer->state.depth.mask = flag != GL_FALSE;
    }
}

void qlColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
    if (GlLayer* layer = layerFor()) {
        bool* mask = layer->state.colour.mask;
        // The four masks follow red, green, blue, alpha order, and that order is copied unchanged
        // into each clear request.
        mask[0] = r != GL_FALSE;
        mask[1] = g != GL_FALSE;
        mask[2] = b != GL_FALSE;
        mask[3] = a != GL_FALSE;
    }
}

void qlCullFace(GLenum mode) {
    if (GlLayer* layer =
            layerFor(mode == GL_FRONT || mode == GL_BACK || mode == GL_FRONT_AND_BACK)) {
        layer->state.polygon.cullMode = mode;
    }
}

void qlFrontFace(GLenum mode) {
    if (GlLayer* layer = layerFor(mode == GL_CW || mode == GL_CCW)) {
        layer->state.polygon.frontFace = mode;
    }
}

void qlStencilFunc(GLenum func, GLint ref, GLuint mask) {
    if (GlLayer* layer = layerFor(isCompareFunc(func))) {
        // The comparison function is checked, but the reference value and mask are stored as
        // given.
        StencilBufferAttributes& s = layer->state.stencil;
        s.func = func;
        s.ref = ref;
        s.valueMask = mask;
    }
}

void qlStencilOp(GLenum fail, GLenum depthFail, GLenum pass) {
    if (GlLayer* layer =
            layerFor(isStencilOp(fail) && isStencilOp(depthFail) && isStencilOp(pass))) {
        StencilBufferAttributes& s = layer->state.stencil;
        s.fail = fail;
        s.depthFail = depthFail;
        s.pass = pass;
    }
}

void qlStencilMask(GLuint mask) {
    if (GlLayer* layer = layerFor()) {
        layer->state.stencil.writeMask = mask;
    }
}

void qlClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    if (GlLayer* layer = layerFor()) {
        float* c = layer->state.colour.clear;
        const float values[4] = {r, g, b, a};
        for (int i = 0; i < 4; ++i) {
            // Each component is clamped to [0, 1]: for example 1.5 becomes 1 and -0.2 becomes 0.
            c[i] = values[i] < 0.0f ? 0.0f : (values[i] > 1.0f ? 1.0f : values[i]);
        }
    }
}

void qlClearDepth(GLclampd depth) {
    if (GlLayer* layer = layerFor()) {
        // The clear depth is clamped to [0, 1] in the same way as the clear colour.
        layer->state.depth.clear = depth < 0.0 ? 0.0 : (depth > 1.0 ? 1.0 : depth);
    }
}

void qlClearStencil(GLint s) {
    if (GlLayer* layer = layerFor()) {
        layer->state.stencil.clear = s;
    }
}

void qlClear(GLbitfield mask) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    const GLbitfield known = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // Any bit outside the three buffer bits rejects the whole clear, and nothing is flushed.
    if ((mask & ~known) != 0) {
        setLayerError(*layer, GL_INVALID_VALUE);
        return;
    }
    // Batched draws are flushed before the clear, so geometry issued earlier is drawn first
    // instead of being wiped out or drawn on top afterwards.
    flushGlLayer(*layer);
    const LayerState& s = layer->state;
    ClearRequest r;
    r.colour = (mask & GL_COLOR_BUFFER_BIT) != 0;
    r.depth = (mask & GL_DEPTH_BUFFER_BIT) != 0;
    r.stencil = (mask & GL_STENCIL_BUFFER_BIT) != 0;
    // The request takes a snapshot of the clear values and write masks at this moment, so later
    // state changes do not affect it.
    for (int i = 0; i < 4; ++i) {
        r.colourValue[i] = s.colour.clear[i];
        r.colourMask[i] = s.colour.mask[i];
    }
    r.depthValue = static_cast<float>(s.depth.clear);
    r.depthMask = s.depth.mask;
    r.stencilValue = s.stencil.clear;
    r.stencilWriteMask = s.stencil.writeMask;
    // When the layer is not submitting draws, the clear still flushes and builds the request, but
    // nothing reaches the backend.
    if (layer->submitDraws) {
        clearGles(layer->backend, r);
    }
}

void qlPushAttrib(GLbitfield mask) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    AttributeStack& stack = layer->attributes;
    // The push fails at the fixed depth without changing the stack.
    if (stack.depth >= AttributeStack::kDepth) {
        setLayerError(*layer, GL_STACK_OVERFLOW);
        return;
    }
    // The whole layer state is saved along with the mask. The mask only matters on pop, when
    // restoreAttributes uses it to choose what to put back.
    stack.saved[stack.depth] = layer->state;
    stack.masks[stack.depth] = mask;
    ++stack.depth;
}

void qlPopAttrib() {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    AttributeStack& stack = layer->attributes;
    if (stack.depth == 0) {
        setLayerError(*layer, GL_STACK_UNDERFLOW);
        return;
    }
    --stack.depth;
    // The depth is decremented before indexing, so it reads the most recently pushed slot.
    restoreAttributes(layer->state, stack.saved[stack.depth], stack.masks[stack.depth]);
}

void qlShadeModel(GLenum mode) {
    // Flat shading is not drawn: the show never asks for it.
    layerFor(mode == GL_SMOOTH);
}

void qlHint(GLenum target, GLenum mode) {
    // Hints are validated but never stored, so a valid hint has no effect.
    layerFor(target == GL_PERSPECTIVE_CORRECTION_HINT && mode >= GL_DONT_CARE && mode <= GL_NICEST);
}
