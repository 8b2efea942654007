#include "assets/texture_loader.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <utility>

#include "assets/jpeg_file_reader.h"
#include "assets/texture_pixels.h"

namespace {

// The uncompressed RGB internal format of the loaders' small textures.
constexpr GLint kPlainRgb = 3;

bool fail(LoadFailure& failure, const char* text, const char* caption) {
    failure.text = text;
    failure.caption = caption;
    return false;
}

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

bool loadTexture(RenderContext& context, const char* fileName, int slot, LoadFailure& failure) {
    JpegFileReader reader;
    if (!reader.open(fileName)) {
        return fail(failure, fileName, "Jpg");
    }
    TexturePixels rgb;
    if (!decodeRgbPixels(reader, fileName, false, rgb, failure)) {
        return false;
    }
    createTextureObject(context, slot);
    const GLint format = rgb.width > 32 ? GL_COMPRESSED_RGB_ARB : kPlainRgb;
    // Rows are packed tightly: three bytes a pixel, whatever the width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, rgb.width, rgb.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 rgb.bytes.data());
    return true;
}

bool loadTextureWithAlpha(RenderContext& context, const char* colourFile, const char* alphaFile,
                          int slot, LoadFailure& failure) {
    JpegFileReader reader;
    if (!reader.open(colourFile)) {
        return fail(failure, colourFile, "Jpg !");
    }
    TexturePixels rgb;
    if (!decodeRgbPixels(reader, colourFile, false, rgb, failure)) {
        return false;
    }
    if (!reader.open(alphaFile)) {
        return fail(failure, alphaFile, "Jpg !");
    }
    TexturePixels rgba;
    if (!pairAlphaPixels(rgb, reader, alphaFile, rgba, failure)) {
        return false;
    }
    createTextureObject(context, slot);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ARB, rgba.width, rgba.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.bytes.data());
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
    rgb = std::move(pixels.bytes);
    width = pixels.width;
    height = pixels.height;
    return true;
}

void createBlankTexture(RenderContext& context, int slot, int size) {
    createTextureObject(context, slot);
    const std::vector<uint8_t> black(static_cast<size_t>(size) * size * 3, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, kPlainRgb, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 black.data());
}
