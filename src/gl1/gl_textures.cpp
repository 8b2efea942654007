// Entry points: textures and pixel storage.
#include <cstring>

#include "gl1/gl1.h"
#include "gl1/layer.h"

namespace {

// The layout ES keeps a GL 1.x internal format in: RGBA (true), RGB (false);
// false in `known` for a format the layer does not take.
bool keepsAlpha(GLint internalFormat, bool& known) {
    known = true;
    switch (internalFormat) {
        // The bare values 3 and 4 are the component-count forms of internal format accepted
        // alongside the named RGB and RGBA enums.
        case 3:
        case GL_RGB:
        case GL_RGB8:
        case GL_COMPRESSED_RGB_ARB:
            return false;
        case 4:
        case GL_RGBA:
        case GL_RGBA8:
        case GL_COMPRESSED_RGBA_ARB:
            return true;
        default:
            known = false;
            return false;
    }
}

int rowBytes(int width, int channels, int alignment) {
    const int bytes = width * channels;
    // The row length is rounded up to the alignment. For example, width 3 with 3 channels at
    // alignment 4 is 9 bytes, padded to 12.
    return (bytes + alignment - 1) / alignment * alignment;
}

// Draws what the batch holds if it uses texture `name`, before the texture
// changes under it.
void flushIfDrawing(GlLayer& layer, GLuint name) {
    // The flush happens only when the batch holds indices and is keyed to this texture, so edits
    // to other textures do not break up the batch.
    if (layer.batch.indexCount > 0 && layer.batch.key.texture == name) {
        flushGlLayer(layer);
    }
}

// The current layer when `target` is GL_TEXTURE_2D.
GlLayer* layerForTarget(GLenum target) {
    GlLayer* layer = currentGlLayer();
    if (layer != nullptr && target != GL_TEXTURE_2D) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return nullptr;
    }
    return layer;
}

}  // namespace

void qlGenTextures(GLsizei n, GLuint* textures) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr || n <= 0) {
        return;
    }
    // The backend chooses the names. Each name gets a fresh, imageless record in the layer,
    // replacing any record already stored under it.
    genGlesTextures(n, textures);
    for (GLsizei i = 0; i < n; ++i) {
        layer->textures[textures[i]] = LayerTexture{};
    }
}

void qlDeleteTextures(GLsizei n, const GLuint* textures) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr || n <= 0) {
        return;
    }
    // The flush happens before anything is deleted, so batched draws that use these textures are
    // drawn while the textures still exist.
    flushGlLayer(*layer);
    for (GLsizei i = 0; i < n; ++i) {
        layer->textures.erase(textures[i]);
        // Deleting the bound texture falls back to binding 0, as GL does.
        if (layer->state.texture.bound == textures[i]) {
            layer->state.texture.bound = 0;
        }
    }
    deleteGlesTextures(layer->backend, n, textures);
}

void qlBindTexture(GLenum target, GLuint texture) {
    if (GlLayer* layer = layerForTarget(target)) {
        layer->state.texture.bound = texture;
        if (texture != 0) {
            layer->textures.try_emplace(texture);  // binding a new name makes the texture
        }
    }
}

void qlTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
    GlLayer* layer = layerForTarget(target);
    if (layer == nullptr) {
        return;
    }
    bool known = false;
    const bool alpha = keepsAlpha(internalFormat, known);
    // Format and type errors are reported before size errors, so a bad enum wins when both are
    // wrong.
    if (!known || (format != GL_RGB && format != GL_RGBA) || type != GL_UNSIGNED_BYTE) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return;
    }
    const GLuint name = layer->state.texture.bound;
    if (level != 0 || border != 0 || width < 0 || height < 0 || name == 0) {
        // With no texture bound the error is GL_INVALID_OPERATION, even if the level, border or
        // size is also wrong.
        setLayerError(*layer, name == 0 ? GL_INVALID_OPERATION : GL_INVALID_VALUE);
        return;
    }
    flushIfDrawing(*layer, name);
    const GLvoid* upload = pixels;
    const bool givenAlpha = format == GL_RGBA;
    // Conversion happens only when the given layout differs from the kept one. Null pixels skip it
    // entirely.
    if (pixels != nullptr && givenAlpha != alpha) {
        // ES takes only the layout it keeps: add or drop the alpha here.
        const int from = givenAlpha ? 4 : 3;
        const int to = alpha ? 4 : 3;
        const int alignment = layer->unpackAlignment;
        // Both row strides use the unpack alignment, which was also passed to ES, so the converted
        // rows match how ES reads them. For example, RGBA input kept as RGB at width 3 and
        // alignment 4 reads 12-byte rows and writes 9 bytes padded to 12.
        const int fromRow = rowBytes(width, from, alignment);
        const int toRow = rowBytes(width, to, alignment);
        std::vector<uint8_t>& out = layer->scratch;
        out.assign(static_cast<size_t>(toRow) * height, 0);
        const auto* in = static_cast<const uint8_t*>(pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = in + static_cast<size_t>(y) * fromRow + x * from;
                uint8_t* q = out.data() + static_cast<size_t>(y) * toRow + x * to;
                std::memcpy(q, p, 3);
                if (to == 4) {
                    // Alpha added to RGB input is fully opaque. When alpha is dropped, only the
                    // first three bytes of each pixel are kept.
                    q[3] = 255;
                }
            }
        }
        upload = out.data();
    }
    uploadGlesTexture(layer->backend, name, alpha, width, height, upload);
    // The record is updated only after the upload. Indexing creates the entry if the bound name
    // has no record yet.
    LayerTexture& t = layer->textures[name];
    t.hasImage = true;
    t.width = width;
    t.height = height;
    t.internalFormat = internalFormat;
}

void qlCompressedTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLsizei width,
                            GLsizei height, GLint border, GLsizei imageSize, const GLvoid* data) {
    GlLayer* layer = layerForTarget(target);
    if (layer == nullptr) {
        return;
    }
    const GLuint name = layer->state.texture.bound;
    // Width, height and image size are not checked here; the backend upload decides whether they
    // are acceptable.
    if (level != 0 || border != 0 || name == 0) {
        setLayerError(*layer, name == 0 ? GL_INVALID_OPERATION : GL_INVALID_VALUE);
        return;
    }
    flushIfDrawing(*layer, name);
    // Only the driver's own compressed formats (S3TC where ES has it) come
    // here: the layer never hands out compressed images.
    if (!uploadGlesCompressedTexture(layer->backend, name, internalFormat, width, height, imageSize,
                                     data)) {
        // A format the backend cannot take is reported as GL_INVALID_ENUM, and the texture's
        // record is left as it was.
        setLayerError(*layer, GL_INVALID_ENUM);
        return;
    }
    LayerTexture& t = layer->textures[name];
    t.hasImage = true;
    t.width = width;
    t.height = height;
    t.internalFormat = static_cast<GLint>(internalFormat);
}

void qlTexParameteri(GLenum target, GLenum name, GLint value) {
    GlLayer* layer = layerForTarget(target);
    if (layer == nullptr) {
        return;
    }
    const GLuint texture = layer->state.texture.bound;
    if (texture == 0) {
        return;  // the default texture is never drawn with
    }
    flushIfDrawing(*layer, texture);
    // GL_CLAMP is rewritten to GL_CLAMP_TO_EDGE before it is stored or sent to the backend.
    if ((name == GL_TEXTURE_WRAP_S || name == GL_TEXTURE_WRAP_T) && value == GL_CLAMP) {
        value = GL_CLAMP_TO_EDGE;  // ES has no border to clamp to
    }
    if (name == GL_TEXTURE_MIN_FILTER) {
        // Only the minification filter is also kept in the layer's texture record; every parameter
        // goes to the backend.
        layer->textures[texture].minFilter = static_cast<GLenum>(value);
    }
    setGlesTextureParameter(layer->backend, texture, name, value);
}

void qlTexParameterf(GLenum target, GLenum name, GLfloat value) {
    // The float value is truncated to an integer, which keeps enum-valued parameters such as
    // filters and wrap modes exact.
    qlTexParameteri(target, name, static_cast<GLint>(value));
}

void qlGetTexLevelParameteriv(GLenum target, GLint level, GLenum name, GLint* value) {
    GlLayer* layer = layerForTarget(target);
    if (layer == nullptr) {
        return;
    }
    const auto found = layer->textures.find(layer->state.texture.bound);
    // An unknown name, or any level other than 0, answers from a default-constructed record rather
    // than recording an error.
    const LayerTexture t =
        found != layer->textures.end() && level == 0 ? found->second : LayerTexture{};
    switch (name) {
        case GL_TEXTURE_WIDTH:
            *value = t.width;
            break;
        case GL_TEXTURE_HEIGHT:
            *value = t.height;
            break;
        case GL_TEXTURE_INTERNAL_FORMAT:
            *value = t.internalFormat;
            break;
        case GL_TEXTURE_COMPRESSED:
            // The generic compressed formats are kept uncompressed.
            *value = t.internalFormat == GL_COMPRESSED_RGB_S3TC_DXT1_EXT ||
                             t.internalFormat == GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
                         ? GL_TRUE
                         : GL_FALSE;
            break;
        case GL_TEXTURE_COMPRESSED_IMAGE_SIZE:
            *value = 0;
            break;
        default:
            setLayerError(*layer, GL_INVALID_ENUM);
            break;
    }
}

void qlGetCompressedTexImage(GLenum target, GLint, GLvoid*) {
    // Nothing the layer keeps can be read back compressed.
    if (GlLayer* layer = layerForTarget(target)) {
        setLayerError(*layer, GL_INVALID_OPERATION);
    }
}

void qlPixelStorei(GLenum name, GLint value) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    if ((name != GL_UNPACK_ALIGNMENT && name != GL_PACK_ALIGNMENT) ||
        (value != 1 && value != 2 && value != 4 && value != 8)) {
        // An unknown name reports GL_INVALID_ENUM even when the value is also invalid.
        setLayerError(*layer, name != GL_UNPACK_ALIGNMENT && name != GL_PACK_ALIGNMENT
                                  ? GL_INVALID_ENUM
                                  : GL_INVALID_VALUE);
        return;
    }
    if (name == GL_UNPACK_ALIGNMENT) {
        layer->unpackAlignment = value;
        setGlesPixelStore(name, value);  // uploads are read by ES
    } else {
        layer->packAlignment = value;  // read-back rows are laid out here
    }
}
