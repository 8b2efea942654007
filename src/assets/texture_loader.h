#pragma once

#include "gl1/opengl.h"

#include <cstdint>
#include <string>
#include <vector>

#include "assets/load_failure.h"
#include "assets/texture_pixels.h"
#include "render/render_context.h"

// Linear magnification and minification for the bound texture.
void setLinearFilters();

// A JPEG file as an RGB texture at `slot` (compressed when wider than 32
// pixels). A file that cannot be opened fails with caption "Jpg"; one the
// decoder refuses with "Jpg !". A picture damaged past its header is drawn as
// far as it decoded, with a line in failure.warnings.
bool loadTexture(RenderContext& context, const char* fileName, int slot, LoadFailure& failure);

// A colour JPEG and an alpha JPEG (its green channel) as one RGBA texture.
// The bottom row stays transparent black and row 1 is written twice, the
// second time with the alpha of the picture's bottom row. Every failure,
// including pictures of different sizes, has caption "Jpg !".
bool loadTextureWithAlpha(RenderContext& context, const char* colourFile, const char* alphaFile,
                          int slot, LoadFailure& failure);

// The pixels of loadTexture (no alpha file) or loadTextureWithAlpha, with
// their failures, apart from OpenGL: any thread may decode.
bool decodeTexturePictures(const char* colourFile, const char* alphaFile, TexturePixels& pixels,
                           LoadFailure& failure);

// Fills the existing texture `name` (bound to GL_TEXTURE_2D of the calling
// thread's context, linear filters) as the loaders do: RGB compressed when
// wider than 32 pixels, RGBA always compressed.
void uploadTexturePixels(GLuint name, const TexturePixels& pixels, bool withAlpha);

// The picture as RGB rows, bottom row first and each row mirrored left to
// right: turned by half a circle from the file's top-first order.
bool loadJpegPixels(const char* fileName, std::vector<uint8_t>& rgb, int& width, int& height,
                    LoadFailure& failure);

// A black size x size RGB texture at `slot`.
void createBlankTexture(RenderContext& context, int slot, int size);
