#pragma once

// The layer's one door to OpenGL ES 3 (natively) or WebGL 2 (in the
// browser): a small shader program that draws clip-space vertices with their
// colour, optionally multiplied by a texture (GL_MODULATE), streamed from one
// vertex and one index buffer; the ES state it last set, so that only changes
// are sent; and the texture and read-back calls passed through.

#include <cstdint>
#include <vector>

#include "gl1/draw_key.h"

struct GlesBackend {
    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int texturedLocation = -1;
    DrawKey applied;        // the ES state as last set
    bool textured = false;  // the program's switch as last set
    unsigned boundTexture = 0;
    int samples = 0;  // of the drawable
    bool open = false;
};

// Compiles the program and makes the buffers in the current ES context. On
// failure returns false with a short static text in `error`.
bool openGlesBackend(GlesBackend& backend, const char** error);
void closeGlesBackend(GlesBackend& backend);

// Draws indexed triangles with the state of `key`.
void drawGlesTriangles(GlesBackend& backend, const DrawKey& key, const LayerVertex* vertices,
                       int vertexCount, const uint16_t* indices, int indexCount);
void clearGles(GlesBackend& backend, const ClearRequest& request);

// Reads RGBA bytes, rows bottom first, tightly packed.
void readGlesPixels(GlesBackend& backend, int x, int y, int width, int height, uint8_t* rgba);

void genGlesTextures(int count, unsigned* names);
void deleteGlesTextures(GlesBackend& backend, int count, const unsigned* names);
// Fills level 0 of texture `name` with RGB or RGBA bytes (rows as the unpack
// alignment says).
void uploadGlesTexture(GlesBackend& backend, unsigned name, bool alpha, int width, int height,
                       const void* pixels);
// True when the ES context took the compressed image.
bool uploadGlesCompressedTexture(GlesBackend& backend, unsigned name, unsigned format, int width,
                                 int height, int imageSize, const void* data);
void setGlesTextureParameter(GlesBackend& backend, unsigned name, unsigned parameter, int value);
void setGlesPixelStore(unsigned parameter, int value);

void flushGles();
void finishGles();
unsigned glesError();
const uint8_t* glesString(unsigned name);
