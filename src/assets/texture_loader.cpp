#include "assets/texture_loader.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <memory>

#include "assets/jpeg_decoder.h"
#include "assets/jpeg_file_reader.h"

namespace {

// The uncompressed RGB internal format of the loaders' small textures.
constexpr GLint kPlainRgb = 3;

bool fail(LoadFailure& failure, const char* text, const char* caption) {
    failure.text = text;
    failure.caption = caption;
    return false;
}

// A decoder over an opened file, refused when its header is.
struct OpenedJpeg {
    JpegFileReader reader;
    std::unique_ptr<JpegDecoder> decoder;
};

bool openJpeg(const char* fileName, OpenedJpeg& jpeg, const char* openCaption,
              LoadFailure& failure) {
    if (!jpeg.reader.open(fileName)) {
        return fail(failure, fileName, openCaption);
    }
    jpeg.decoder = std::make_unique<JpegDecoder>(jpeg.reader, true);
    if (jpeg.decoder->errorCode != 0) {
        return fail(failure, fileName, "Jpg !");
    }
    jpeg.decoder->begin();
    return true;
}

// Decodes every row into a bottom-up buffer of `channels`-byte pixels (3 or
// 4; the fourth byte is left alone). A grey picture gives grey RGB. Rows the
// decoder cannot deliver after an error stay as they were.
void decodeRows(JpegDecoder& decoder, uint8_t* buffer, int channels, bool mirror) {
    const int width = decoder.width;
    const int height = decoder.height;
    const int inChannels = decoder.componentCount == 1 ? 1 : 4;
    for (int r = 0; r < height; ++r) {
        const uint8_t* row = nullptr;
        int length = 0;
        if (decoder.decodeRow(row, length) != 0 || row == nullptr || length < width * inChannels) {
            continue;
        }
        uint8_t* out = buffer + static_cast<size_t>(height - 1 - r) * width * channels;
        for (int x = 0; x < width; ++x) {
            const uint8_t* in = row + static_cast<size_t>(mirror ? width - 1 - x : x) * inChannels;
            uint8_t* pixel = out + static_cast<size_t>(x) * channels;
            pixel[0] = in[0];
            pixel[1] = inChannels == 1 ? in[0] : in[1];
            pixel[2] = inChannels == 1 ? in[0] : in[2];
        }
    }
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
    OpenedJpeg jpeg;
    if (!openJpeg(fileName, jpeg, "Jpg", failure)) {
        return false;
    }
    const int width = jpeg.decoder->width;
    const int height = jpeg.decoder->height;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 0);
    decodeRows(*jpeg.decoder, rgb.data(), 3, false);
    createTextureObject(context, slot);
    const GLint format = width > 32 ? GL_COMPRESSED_RGB_ARB : kPlainRgb;
    // Rows are packed tightly: three bytes a pixel, whatever the width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return true;
}

bool loadTextureWithAlpha(RenderContext& context, const char* colourFile, const char* alphaFile,
                          int slot, LoadFailure& failure) {
    OpenedJpeg colour;
    if (!openJpeg(colourFile, colour, "Jpg !", failure)) {
        return false;
    }
    const int colourWidth = colour.decoder->width;
    const int colourHeight = colour.decoder->height;
    std::vector<uint8_t> rgb(static_cast<size_t>(colourWidth) * colourHeight * 3, 0);
    decodeRows(*colour.decoder, rgb.data(), 3, false);

    OpenedJpeg alpha;
    if (!openJpeg(alphaFile, alpha, "Jpg !", failure)) {
        return false;
    }
    const int width = alpha.decoder->width;
    const int height = alpha.decoder->height;
    // The colour rows are read at the alpha picture's size.
    if (width != colourWidth || height != colourHeight) {
        return fail(failure, alphaFile, "Jpg !");
    }

    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    const int alphaChannels = alpha.decoder->componentCount == 1 ? 1 : 4;
    const int greenOffset = alphaChannels == 1 ? 0 : 1;
    for (int r = 0; r < height; ++r) {
        const uint8_t* row = nullptr;
        int length = 0;
        if (alpha.decoder->decodeRow(row, length) != 0 || row == nullptr ||
            length < width * alphaChannels) {
            continue;
        }
        // Row 0 of the buffer stays transparent; row 1 is written twice.
        const int d = std::max(height - 1 - r, 1);
        if (d >= height) {
            continue;
        }
        const uint8_t* source = rgb.data() + static_cast<size_t>(d) * width * 3;
        uint8_t* out = rgba.data() + static_cast<size_t>(d) * width * 4;
        for (int x = 0; x < width; ++x) {
            out[4 * x] = source[3 * x];
            out[4 * x + 1] = source[3 * x + 1];
            out[4 * x + 2] = source[3 * x + 2];
            out[4 * x + 3] = row[static_cast<size_t>(x) * alphaChannels + greenOffset];
        }
    }
    createTextureObject(context, slot);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ARB, width, height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

bool loadJpegPixels(const char* fileName, std::vector<uint8_t>& rgb, int& width, int& height,
                    LoadFailure& failure) {
    OpenedJpeg jpeg;
    if (!openJpeg(fileName, jpeg, "Jpg !", failure)) {
        return false;
    }
    width = jpeg.decoder->width;
    height = jpeg.decoder->height;
    rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    decodeRows(*jpeg.decoder, rgb.data(), 3, true);
    return true;
}

void createBlankTexture(RenderContext& context, int slot, int size) {
    createTextureObject(context, slot);
    const std::vector<uint8_t> black(static_cast<size_t>(size) * size * 3, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, kPlainRgb, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 black.data());
}
