// Entry points: read-back, flushing and queries.
#include <cstring>

#include "gl1/gl1.h"
#include "gl1/layer.h"

void qlReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  GLvoid* pixels) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    if ((format != GL_RGB && format != GL_RGBA) || type != GL_UNSIGNED_BYTE) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return;
    }
    if (width < 0 || height < 0) {
        setLayerError(*layer, GL_INVALID_VALUE);
        return;
    }
    // Drawing that is still batched is flushed first, so the read-back sees every draw issued
    // before this call.
    flushGlLayer(*layer);
    // ES reads RGBA; the rows are laid out as the pack alignment says.
    std::vector<uint8_t>& rgba = layer->scratch;
    // The scratch buffer holds tightly packed RGBA rows of width * 4 bytes, whatever format the
    // caller asked for. A zero width or height gives an empty buffer and the row loop below never
    // runs.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    readGlesPixels(layer->backend, x, y, width, height, rgba.data());
    const int channels = format == GL_RGBA ? 4 : 3;
    const int alignment = layer->packAlignment;
    // The caller's row stride is the packed row length rounded up to the pack alignment. For
    // example, width 5 in GL_RGB with alignment 4 gives 15 bytes, rounded to 16. Padding bytes
    // between rows are never written, and `pixels` must hold height rows of this stride.
    const int row = (width * channels + alignment - 1) / alignment * alignment;
    auto* out = static_cast<uint8_t*>(pixels);
    for (int j = 0; j < height; ++j) {
        // The source rows are always tightly packed at four bytes per pixel, unlike the
        // destination rows, which use the aligned stride.
        const uint8_t* from = rgba.data() + static_cast<size_t>(j) * width * 4;
        uint8_t* to = out + static_cast<size_t>(j) * row;
        if (channels == 4) {
            std::memcpy(to, from, static_cast<size_t>(width) * 4);
            continue;
        }
        // For GL_RGB each pixel's first three bytes are copied and its alpha byte is dropped, so
        // each pixel shrinks from 4 bytes to 3.
        for (int i = 0; i < width; ++i) {
            std::memcpy(to + i * 3, from + i * 4, 3);
        }
    }
}

void qlFlush() {
    if (GlLayer* layer = currentGlLayer()) {
        // The layer's batch is drawn before the backend flush, so the backend also receives the
        // layer's pending draws.
        flushGlLayer(*layer);
        flushGles();
    }
}

void qlFinish() {
    if (GlLayer* layer = currentGlLayer()) {
        // As in qlFlush, pending layer draws are submitted first, so the backend's finish also
        // waits for them.
        flushGlLayer(*layer);
        finishGles();
    }
}

GLenum qlGetError() {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return GL_NO_ERROR;
    }
    // The layer's own recorded error takes precedence and is cleared on read. Only when it is
    // GL_NO_ERROR is the backend asked for its error, so a layer error hides a backend error until
    // the next call.
    const GLenum own = layer->error;
    layer->error = GL_NO_ERROR;
    return own != GL_NO_ERROR ? own : glesError();
}

namespace {

const Matrix4f& top(const MatrixStack& stack) {
    // This is the matrix at the stack's current top index, which every matrix query and edit
    // treats as the current matrix.
    return stack.entries[stack.top];
}

}  // namespace

void qlGetFloatv(GLenum name, GLfloat* values) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    const LayerState& s = layer->state;
    // Copies count * 4 bytes, that is `count` four-byte floats. The caller's array must hold 16
    // values for the matrix queries and 4 for the colour queries.
    const auto copy = [&](const float* from, int count) { std::memcpy(values, from, count * 4); };
    switch (name) {
        case GL_MODELVIEW_MATRIX:
            copy(top(layer->modelView).m, 16);
            break;
        case GL_PROJECTION_MATRIX:
            copy(top(layer->projection).m, 16);
            break;
        case GL_TEXTURE_MATRIX:
            copy(top(layer->texture).m, 16);
            break;
        case GL_CURRENT_COLOR:
            copy(s.current.colour, 4);
            break;
        case GL_CURRENT_TEXTURE_COORDS:
            // Only s and t are stored, so r is reported as 0 and q as 1.
            values[0] = s.current.texCoord[0];
            values[1] = s.current.texCoord[1];
            values[2] = 0.0f;
            values[3] = 1.0f;
            break;
        case GL_COLOR_CLEAR_VALUE:
            copy(s.colour.clear, 4);
            break;
        case GL_LINE_WIDTH:
            values[0] = s.line.width;
            break;
        default:
            setLayerError(*layer, GL_INVALID_ENUM);
            break;
    }
}

void qlGetIntegerv(GLenum name, GLint* values) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    const LayerState& s = layer->state;
    switch (name) {
        case GL_VIEWPORT:
            values[0] = s.viewport.x;
            values[1] = s.viewport.y;
            values[2] = s.viewport.width;
            values[3] = s.viewport.height;
            break;
        case GL_MATRIX_MODE:
            values[0] = static_cast<GLint>(s.transform.matrixMode);
            break;
        case GL_MODELVIEW_STACK_DEPTH:
            // `top` is an index, so a stack that holds only its base matrix (top 0) reports a
            // depth of 1.
            values[0] = layer->modelView.top + 1;
            break;
        case GL_PROJECTION_STACK_DEPTH:
            values[0] = layer->projection.top + 1;
            break;
        case GL_TEXTURE_STACK_DEPTH:
            values[0] = layer->texture.top + 1;
            break;
        case GL_ATTRIB_STACK_DEPTH:
            values[0] = layer->attributes.depth;
            break;
        case GL_TEXTURE_BINDING_2D:
            values[0] = static_cast<GLint>(s.texture.bound);
            break;
        case GL_SAMPLES:
            values[0] = layer->samples;
            break;
        case GL_SAMPLE_BUFFERS:
            // There is one sample buffer exactly when the layer has a nonzero sample count.
            values[0] = layer->samples > 0 ? 1 : 0;
            break;
        case GL_UNPACK_ALIGNMENT:
            values[0] = layer->unpackAlignment;
            break;
        case GL_PACK_ALIGNMENT:
            values[0] = layer->packAlignment;
            break;
        default:
            setLayerError(*layer, GL_INVALID_ENUM);
            break;
    }
}

const GLubyte* qlGetString(GLenum name) {
    // With no current layer this returns null instead of querying the backend.
    return currentGlLayer() != nullptr ? glesString(name) : nullptr;
}
