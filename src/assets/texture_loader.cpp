/*
 * Turns JPEG pictures into OpenGL textures in two steps: decodeTexturePictures decodes without
 * touching OpenGL, so any thread may run it, and uploadTexturePixels fills a texture name on the
 * calling thread's current context. loadTexture and loadTextureWithAlpha chain the two, with
 * createTextureObject first making the name, registering it at the slot and binding it. Every
 * failure leaves its text and caption in the LoadFailure through fail.
 */
#include "assets/texture_loader.h"

#include "gl1/opengl.h"

#include <utility>

#include "assets/jpeg_file_reader.h"
#include "assets/texture_pixels.h"

namespace {

// The uncompressed RGB internal format of the loaders' small textures.
constexpr GLint kPlainRgb = 3;

// Returns false so a caller can record the failure and return in one statement.
bool fail(LoadFailure& failure, const char* text, const char* caption) {
    failure.text = text;
    failure.caption = caption;
    return false;
}

// The name is registered at the slot before anything is uploaded, and the texture is left bound
// with linear filters.
GLuint createTextureObject(RenderContext& context, int slot) {
    GLuint name = 0;
    glGenTextures(1, &name);
    setTextureName(context.textures, slot, name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

}  // namespace

void setLinearFilters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

bool decodeTexturePictures(const char* colourFile, const char* alphaFile, TexturePixels& pixels,
                           LoadFailure& failure) {
    JpegFileReader reader;
    if (!reader.open(colourFile)) {
        // The caption tells a lone picture from the colour half of a pair: a lone file that cannot
        // be opened gives "Jpg", a paired one "Jpg !".
        return fail(failure, colourFile, alphaFile == nullptr ? "Jpg" : "Jpg !");
    }
    TexturePixels rgb;
    if (!decodeRgbPixels(reader, colourFile, false, rgb, failure)) {
        return false;
    }
    if (alphaFile == nullptr) {
        pixels = std::move(rgb);
        return true;
    }
    // The same reader is opened again for the alpha file; the colour pixels are already held in
    // rgb.
    if (!reader.open(alphaFile)) {
        return fail(failure, alphaFile, "Jpg !");
    }
    return pairAlphaPixels(rgb, reader, alphaFile, pixels, failure);
}

void uploadTexturePixels(GLuint name, const TexturePixels& pixels, bool withAlpha) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (withAlpha) {
        // No unpack alignment is set here: RGBA rows take four bytes a pixel, so they always meet
        // the default alignment of 4.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ARB, pixels.width, pixels.height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
        return;
    }
    // For example, a 32-pixel-wide picture stays plain RGB, while a 33-pixel-wide one asks for
    // compression.
    const GLint format = pixels.width > 32 ? GL_COMPRESSED_RGB_ARB : kPlainRgb;
    // Rows are packed tightly: three bytes a pixel, whatever the width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, pixels.width, pixels.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
}

bool loadTexture(RenderContext& context, const char* fileName, int slot, LoadFailure& failure) {
    TexturePixels rgb;
    if (!decodeTexturePictures(fileName, nullptr, rgb, failure)) {
        return false;
    }
    uploadTexturePixels(createTextureObject(context, slot), rgb, false);
    return true;
}

bool loadTextureWithAlpha(RenderContext& context, const char* colourFile, const char* alphaFile,
                          int slot, LoadFailure& failure) {
    TexturePixels rgba;
    if (!decodeTexturePictures(colourFile, alphaFile, rgba, failure)) {
        return false;
    }
    uploadTexturePixels(createTextureObject(context, slot), rgba, true);
    return true;
}

bool loadJpegPixels(const char* fileName, std::vector<uint8_t>& rgb, int& width, int& height,
                    LoadFailure& failure) {
    JpegFileReader reader;
    if (!reader.open(fileName)) {
        return fail(failure, fileName, "Jpg !");
    }
    TexturePixels pixels;
    if (!decodeRgbPixels(reader, fileName, true, pixels, failure)) {
        return false;
    }
    // The pixel bytes are moved out rather than copied.
    rgb = std::move(pixels.bytes);
    width = pixels.width;
    height = pixels.height;
    return true;
}

void createBlankTexture(RenderContext& context, int slot, int size) {
    createTextureObject(context, slot);
    // The conversion to size_t comes before the products, so the byte count, for example 64 * 64 *
    // 3 = 12288, is not computed in int.
    const std::vector<uint8_t> black(static_cast<size_t>(size) * size * 3, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, kPlainRgb, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 black.data());
}
